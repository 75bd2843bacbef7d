// "Cadastramento de Cheques Recebidos": the cheques of an order just saved
// in the sales form. Generated or typed cheques stay pending until
// "&Gravar"; "&Cancelar" (after "Cancelar a edição?") and closing discard
// them.
#pragma once

#include "finance/cheques/ChequeRegister.h"
#include "finance/cheques/OrderCheques.h"
#include "kit/ui/EditHold.h"
#include "kit/ui/FormGlobal.h"
#include "kit/ui/ShownBoxes.h"
#include "registers/pattern/RegisterContext.h"

#include <QDialog>
#include <memory>

namespace Ui {
class TF_Lanchec;
}

namespace kit::db {
class DataSet;
class Transaction;
}  // namespace kit::db
namespace finance::ledger {
class EditedRow;
}

namespace finance::cheques {

class TF_Lanchec;
inline kit::ui::FormGlobal<TF_Lanchec> F_Lanchec;

inline const QString kConfirmaGerados = QStringLiteral("Confirma os lançamentos gerados?");

// The saved order the sales form shows (F_Vendas), as stored; nothing when
// the sales form is not open.
std::optional<OrderFacts> orderOfSalesForm();

class TF_Lanchec : public QDialog {
    Q_OBJECT
public:
    // Opened by the sales save: reads the order from the sales form.
    explicit TF_Lanchec(QWidget* parent = nullptr);
    TF_Lanchec(const OrderFacts& order, QWidget* parent, const registers::Context& ctx);
    ~TF_Lanchec() override;

    std::unique_ptr<Ui::TF_Lanchec> ui;
    kit::db::DataSet& list() { return *Qy_Cheques_; }

    void IncluirClick();    // "&Gerar Lançamentos"
    void bt_incluiClick();  // "&Incluir"
    void AlterarClick();
    void ExcluirClick();
    void ConfirmarClick();  // "&Gravar"
    void CancelarClick();

private:
    void setup();
    void reload();
    void browsing(bool pending);
    void loadEdits();
    void blankCheque();
    void showCheque(const kit::db::DataSet& row);
    // The cheque `codigo` becomes the one altered: read in the pending work
    // as the boxes then show it; "&Gravar" writes only what is changed in
    // them.
    void alterCheque(const QVariant& codigo);
    // The grid moved: while a cheque is altered, the row left keeps the
    // values typed for it and the row reached fills the boxes.
    void rowReached();
    // The boxes checked (the two dates, the value, and a kept cheque's value
    // and number unchanged) and written into the cheque `codigo`, or into a
    // new one, in the window's pending work.
    bool boxesValid();
    // False (told) when the boxes would change a kept cheque's value or
    // number, read again under the cheque's lock; nothing written then.
    bool writeBoxes(const QVariant& codigo);
    ChequeFigures typedFigures() const;
    void chooseBank();

    OrderFacts order_;
    registers::Context ctx_;
    std::unique_ptr<kit::db::Transaction> tr_;
    std::unique_ptr<kit::db::DataSet> Qy_Cheques_;
    QString cadastroModo_;
    // The cheque typed in the boxes: none for "&Incluir", the altered one,
    // which follows the grid, for "&Alterar".
    kit::ui::EditHold hold_{this, QStringLiteral("TF_Lanchec")};
    std::unique_ptr<ledger::EditedRow> changing_;  // that cheque as read
    // The cheque's boxes as shown from the store: what was given in them while
    // the cheque was only browsed (a drawer typed, a bank chosen) is kept by
    // "&Alterar".
    kit::ui::ShownBoxes shownBoxes_;
    bool goingBack_ = false;
    kit::ui::FormGlobalBinding<TF_Lanchec> global_{F_Lanchec, this};
};

}  // namespace finance::cheques
