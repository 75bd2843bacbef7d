// "Lançamento no Contas a Receber": receivables typed by hand for a client
// of the register, changed or deleted while nothing was received on them.
// The rules are in ManualReceivable.h; the form holds the boxes, the list
// and the entry's state.
#pragma once

#include "kit/ui/EditHold.h"
#include "kit/ui/FormGlobal.h"
#include "kit/ui/ShownBoxes.h"
#include "registers/pattern/RegisterContext.h"

#include <QDialog>
#include <memory>
#include <optional>

namespace Ui {
class TF_Lanrec;
}

namespace kit::ui {
class RowFollower;
}
namespace kit::db {
class DataSet;
class Transaction;
}  // namespace kit::db
namespace finance::ledger {
class EditedRow;
}

namespace finance::manualrec {

struct Entry;

class TF_Lanrec;
inline kit::ui::FormGlobal<TF_Lanrec> F_Lanrec;

class TF_Lanrec : public QDialog {
    Q_OBJECT
public:
    explicit TF_Lanrec(QWidget* parent = nullptr, const registers::Context& ctx = registers::currentContext());
    ~TF_Lanrec() override;

    std::unique_ptr<Ui::TF_Lanrec> ui;
    kit::db::DataSet& Qy_Contasr() { return *Qy_Contasr_; }
    // "1" typing a new entry, "2" changing a row, empty when idle.
    const QString& cadastroModo() const { return cadastroModo_; }

    void Edit1Exit();
    void SpeedButton1Click();
    void BitBtn1Click();  // &Incluir
    void BitBtn2Click();  // &Alterar
    void BitBtn3Click();  // &Excluir
    void BitBtn4Click();  // &Cancelar
    void BitBtn5Click();  // &Gravar

private:
    void list(const QString& sql, std::optional<int> client);
    void relist(std::optional<int> codigo);
    void showRow();
    void blankRow();
    void fill(const kit::db::DataSet& row);
    void idle();
    void setBoxesEnabled(bool on);
    std::optional<Entry> boxes();
    std::optional<int> selectedCodigo() const;

    registers::Context ctx_;
    std::unique_ptr<kit::db::Transaction> tr_;
    std::unique_ptr<kit::db::DataSet> Qy_Contasr_;
    QString cadastroModo_;
    // The entry: none for "&Incluir", the row "&Alterar" opened; the list is
    // off while it is typed (the client box stays: its value is written).
    kit::ui::EditHold hold_{this, QStringLiteral("TF_Lanrec")};
    kit::ui::RowFollower* chosen_ = nullptr;       // the row the user chose
    std::unique_ptr<ledger::EditedRow> changing_;  // the row "&Alterar" opened, as read
    // The boxes as the row was shown from the store: the entry date typed
    // while it was only shown is kept by "&Alterar".
    kit::ui::ShownBoxes shownBoxes_;
    std::optional<int> listedClient_;  // the client whose rows are listed (none: every manual row)
    bool rowShown_ = false;            // the boxes show a row of the list (none as the window opens)
    kit::ui::FormGlobalBinding<TF_Lanrec> global_{F_Lanrec, this};
};

}  // namespace finance::manualrec
