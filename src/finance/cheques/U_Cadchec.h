// "Manutenção do Cadastro de Cheques": the received-cheque register, where
// the cashier enters, alters and deletes cheques, optionally posting a new
// cheque's amount into the cash book at once.
#pragma once

#include "kit/text/Money.h"
#include "kit/ui/EditHold.h"
#include "kit/ui/FormGlobal.h"
#include "kit/ui/ShownBoxes.h"
#include "registers/pattern/RegisterContext.h"

#include <QDialog>
#include <memory>
#include <optional>

namespace Ui {
class TF_Cadcheq;
}

namespace kit::db {
class DataSet;
class Transaction;
}  // namespace kit::db
namespace finance::ledger {
class EditedRow;
}

namespace finance::cheques {

class TF_Cadcheq;
inline kit::ui::FormGlobal<TF_Cadcheq> F_Cadcheq;

class TF_Cadcheq : public QDialog {
    Q_OBJECT
public:
    explicit TF_Cadcheq(QWidget* parent = nullptr, const registers::Context& ctx = registers::currentContext());
    ~TF_Cadcheq() override;

    std::unique_ptr<Ui::TF_Cadcheq> ui;
    kit::db::DataSet& Qy_Cheques() { return *Qy_Cheques_; }
    const QString& cadastroModo() const { return cadastroModo_; }

    void IncluirClick();
    void AlterarClick();
    void ExcluirClick();
    void ConfirmarClick();
    void CancelarClick();
    void Edit1Exit();
    void Edit7Exit();
    void CheckBox1Click();
    void CheckBox2Click();
    void SpeedButton1Click();
    void Edit9Change();
    void Edit10Change();
    void Edit12Exit();

private:
    void listAll();
    void loadEdits();
    void entering(bool on);
    void chooseBank();
    void audit(const QString& line);

    registers::Context ctx_;
    std::unique_ptr<kit::db::Transaction> tr_;
    std::unique_ptr<kit::db::DataSet> Qy_Cheques_;
    QString cadastroModo_;
    // The cheque being altered: a cheque clicked (or found) meanwhile fills
    // the boxes and becomes the one "&Gravar" writes.
    kit::ui::EditHold hold_{this, QStringLiteral("TF_Cadcheq")};
    std::unique_ptr<ledger::EditedRow> changing_;  // that cheque as read: "&Gravar" writes the boxes changed
    // The cheque's boxes as shown from the store: what "Bancos" gave them
    // while the cheque was only browsed is kept by the alteration.
    kit::ui::ShownBoxes shownBoxes_;
    kit::text::Money total_;
    kit::ui::FormGlobalBinding<TF_Cadcheq> global_{F_Cadcheq, this};
};

}  // namespace finance::cheques
