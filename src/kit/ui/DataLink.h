// Binds a form's widgets to the fields of a DataSet, as the data-aware edits
// of the old forms:
//
//   auto* link = new kit::ui::DataLink(qyClientes, this);
//   link->bind(ui->DBEdit1, "CLI_NOME");          // QLineEdit, UpperEdit
//   link->bind(ui->edtLimite, "LIMITE");          // RealEdit
//   link->bind(ui->edtNasc, "DT_NASC");           // DateEdit
//   link->bind(ui->memoObs, "OBS");               // QPlainTextEdit / QTextEdit
//   link->bind(ui->cbUf, "UF");                   // QComboBox (its text)
//   link->bind(ui->imgFoto, "IMAGEM");            // ImageView (blob bytes)
//   link->bindCheck(ui->chkAtivo, "ATIVO", "S", "N");
//
// The widgets show the current row and follow the data set when it opens,
// closes, moves or its row changes. A change made in a bound widget (typed by
// the user or set by the form's code) is written into the field at once; when
// the data set is browsing, the change first puts it in Edit state (Insert on
// an empty set) if auto-edit is on (the default); with auto-edit off the
// widgets are read-only until the form calls edit() or append(). Widgets are
// read-only while the data set is closed or cannot be written. When the row
// cannot be put in edit (another seat holds it) the error is shown through
// prompts() and the widget goes back to the field's value.
#pragma once

#include "kit/db/DataSet.h"

#include <QObject>
#include <QPointer>
#include <QString>
#include <QVector>
#include <optional>

class QCheckBox;

namespace kit::ui {

class DataLink : public QObject {
    Q_OBJECT
public:
    explicit DataLink(kit::db::DataSet* ds, QObject* parent = nullptr);
    ~DataLink() override;

    // The kind of binding follows the widget's class (see above). Throws
    // std::invalid_argument for a widget it cannot bind.
    void bind(QWidget* w, const QString& field);
    // A check box over a text field: checked when the value equals `checkedValue`
    // (without case), unchecked for anything else; writes one of the two.
    void bindCheck(QCheckBox* box, const QString& field, const QString& checkedValue = QStringLiteral("S"),
                   const QString& uncheckedValue = QStringLiteral("N"));
    // A bound widget that only shows (a read-only memo).
    void setShowOnly(QWidget* w, bool on = true);

    // Whether `w` is one of the widgets this link binds.
    bool binds(const QWidget* w) const;
    // The field `w` is bound to; empty when this link binds it to none.
    QString fieldOf(const QWidget* w) const;

    bool autoEdit() const { return autoEdit_; }
    void setAutoEdit(bool on);

    kit::db::DataSet* dataSet() const { return ds_; }

    // Shows the current row again (normally automatic).
    void refresh();

private:
    enum class Kind { Line, Date, Real, Memo, RichMemo, Check, Combo, Image };
    struct Binding {
        QPointer<QWidget> widget;
        QString field;
        Kind kind;
        QString checkedValue, uncheckedValue;
        bool showOnly = false;
    };

    void add(Binding b);
    void show(const Binding& b);
    void clearWidget(const Binding& b);
    std::optional<QVariant> widgetValue(const Binding& b) const;
    void widgetChanged(QWidget* w);
    void failed(const QString& message);
    bool writable(const Binding& b) const;
    void updateReadOnly();
    void rowChanged(int row);
    Binding* find(QWidget* w);

    void checkBeforePost();

    kit::db::DataSet* ds_;
    QPointer<kit::db::DataSet> alive_;  // the set may go first
    int postCheck_ = 0;
    QVector<Binding> bindings_;
    bool autoEdit_ = true;
    bool filling_ = false;        // the link itself is setting widgets
    QWidget* writing_ = nullptr;  // the widget whose change is being written
};

}  // namespace kit::ui
