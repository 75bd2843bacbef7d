// "Boletim de Ocorrências": occurrence reports written for an order chosen
// in "Consulta de Vendas" (which fills the order's fields through
// OccurrenceReportFields), found again in "Consulta de Boletim de
// Ocorrências", altered, deleted and printed for the client to sign.
#pragma once

#include "operations/installation/occurrences/OccurrenceReports.h"

#include "sales/consult/OrderLookup.h"

#include "registers/pattern/RegisterContext.h"

#include "kit/ui/EditHold.h"

#include <QDialog>
#include <memory>

class QComboBox;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;

namespace kit::db {
class DataSet;
class Transaction;
}  // namespace kit::db
namespace kit::ui {
class DateEdit;
}

namespace Ui {
class TF_Boletim;
}

namespace operations::installation {

class TF_Boletim : public QDialog, public sales::consult::OccurrenceReportFields {
    Q_OBJECT
public:
    explicit TF_Boletim(QWidget* parent = nullptr, const registers::Context& ctx = registers::currentContext());
    ~TF_Boletim() override;

    enum class Mode { None, Include, Alter };
    Mode mode() const { return mode_; }

    void IncluirClick();
    void AlterarClick();
    void GravarClick();
    void CancelarClick();
    void ExcluirClick();
    void ConsultaClick();
    void ImprimirClick();
    // The report of CODIGO `codigo` on the form (the consultation's choice).
    void showReport(int codigo);

    // What "Consulta de Vendas" writes.
    void setOrderNumber(const QString& s) override;
    void setDate(const QDate& d) override;
    void setClientCode(const QString& s) override;
    void setClientName(const QString& s) override;
    void setAddress(const QString& s) override;
    void setPhones(const QString& s) override;
    void setSeller(const QString& s) override;
    void focusOrderNumber() override;

    kit::ui::DateEdit* MaskEdit1 = nullptr;
    QLineEdit *Edit1 = nullptr, *Edit2 = nullptr, *Edit3 = nullptr, *Edit4 = nullptr, *Edit5 = nullptr,
              *Edit6 = nullptr, *Edit7 = nullptr;
    QPlainTextEdit *Memo1 = nullptr, *Memo2 = nullptr;
    QComboBox *DBLookupComboBox1 = nullptr, *DBLookupComboBox2 = nullptr;  // "Profissional", "Vistoriador"
    QPushButton *BitBtn1 = nullptr, *BitBtn2 = nullptr, *BitBtn3 = nullptr, *BitBtn4 = nullptr, *BitBtn5 = nullptr,
                *BitBtn6 = nullptr, *BitBtn7 = nullptr, *BitBtn8 = nullptr;
    std::unique_ptr<Ui::TF_Boletim> ui;

private:
    void setButtons(bool editing, bool reportShown);
    void enableOrderFields(bool on);
    void clearOrderFields();
    void clearLists();
    std::optional<OccurrenceReport> fromForm();

    registers::Context ctx_;
    Mode mode_ = Mode::None;
    int current_ = 0;    // the report on the form (0: none)
    QString statement_;  // the shop's standard statement, read when the form opens
    // The report an "Alterar" began on (none for "Incluir"): the one "Gravar" writes.
    kit::ui::EditHold hold_{this};
    // The report shown, as read: an alteration is written by its changed
    // columns over this row.
    std::unique_ptr<kit::db::Transaction> shownTr_;
    kit::db::DataSet* shown_ = nullptr;
};

}  // namespace operations::installation
