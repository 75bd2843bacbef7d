// What shaped a run's figures. A window that computes on "Processar",
// "Executar", "Pesquisar" or "Calcular" and prints or exports later records
// here, when the run succeeds, the selection the figures hold (the dates as
// typed, the kind, the seller, the group, the price basis, the list's
// criterion), and every title, heading, caption and export header of a print
// of those figures is built from it, never from the boxes as they stand when
// "Imprimir" is pressed: change the dates after the run and the page still
// names the run's period.
//
//   kit::ui::RunSelection run_;                                  // a member
//   ...on "Processar", once the figures are in:
//   run_.start();
//   run_.setPeriod(from, to);
//   run_.set("vendedor", ui->ComboBox1->currentText());
//   ...on "Imprimir":
//   layout.title = "Vendas de " + run_.periodText();            // "" before any run
//
// Options that only choose how to print (the layout, "Com Histórico", sheet
// or roll) are read from the boxes at the print as before. Before any run, or
// after a refused one, the selection is empty (isSet() false, every text
// empty): a print then names no period.
#pragma once

#include <QDate>
#include <QString>
#include <QVariant>
#include <QVariantMap>

namespace kit::ui {

class RunSelection {
public:
    // A new run: forgets the last one's selection.
    void start();
    // No run holds the figures (before any run, or a run refused).
    void clear();
    bool isSet() const { return set_; }

    void setPeriod(const QDate& from, const QDate& to);
    QDate from() const { return from_; }
    QDate to() const { return to_; }
    bool hasPeriod() const { return from_.isValid() || to_.isValid(); }
    // "01/03/2026 a 31/03/2026" with `pattern` "%1 a %2"; empty without a
    // period.
    QString periodText(const QString& pattern = QStringLiteral("%1 a %2")) const;
    // Each end as typed ("01/03/2026"); empty when it was not given, so a
    // title built from them before any run leaves its period blank.
    QString fromText() const;
    QString toText() const;

    // Any other choice that shaped the figures, by a name of the window's.
    void set(const QString& what, const QVariant& value);
    QVariant value(const QString& what) const { return values_.value(what); }
    QString text(const QString& what) const { return values_.value(what).toString(); }
    bool has(const QString& what) const { return values_.contains(what); }

private:
    bool set_ = false;
    QDate from_;
    QDate to_;
    QVariantMap values_;
};

}  // namespace kit::ui
