// TF_Consped_and "Pesquisa de Ordens de Entrega" of the model A romaneio
// editor: romaneios by state, client, number, period and seller with the
// items of the one under the cursor; its context menu records or reverses
// the delivery; however it closes, the romaneio under the cursor is the one
// the editor loads (chosenCodigo()).
#pragma once

#include "operations/serviceorders/OsSearchList.h"
#include "operations/serviceorders/romaneio/RomaneioSearch.h"

#include "kit/db/DataSetModel.h"
#include "kit/db/Transaction.h"
#include "kit/ui/EditHold.h"
#include "kit/ui/FormGlobal.h"
#include "registers/pattern/RegisterContext.h"

#include <QDialog>
#include <QMenu>
#include <memory>
#include <optional>

namespace Ui {
class TF_Consped_and;
}

namespace operations::serviceorders {

class TF_Consped_and;
inline kit::ui::FormGlobal<TF_Consped_and> F_Consped_and;

class TF_Consped_and : public QDialog {
    Q_OBJECT
public:
    explicit TF_Consped_and(QWidget* parent = nullptr, const registers::Context& ctx = registers::currentContext());
    ~TF_Consped_and() override;

    std::optional<int> chosenCodigo() const { return chosen_; }
    OsSearchList& search() { return search_; }
    QAction* InformaraDatadaEntrega1 = nullptr;
    std::unique_ptr<Ui::TF_Consped_and> ui;

    // Handlers by their component names (tests call them).
    void FormShow();
    void stateClicked(RomaneioState s);
    void Edit1Change();
    void Edit2Change();
    void MaskEdit2Exit();
    void sellerChosen(bool cursorOnLast);
    void BitBtn1Click();  // "&Retornar"
    void InformaraDatadaEntrega1Click();
    void BitBtn2Click();  // "&Confirma" of the delivery date
    void BitBtn3Click();  // "&Sair" of the delivery date

protected:
    void showEvent(QShowEvent* e) override;
    void done(int r) override;
    bool eventFilter(QObject* watched, QEvent* e) override;

private:
    RomaneioState state() const;
    void apply(const OsSearchQuery& q);

    registers::Context ctx_;
    kit::db::Transaction IBTransaction1;
    OsSearchList search_;
    kit::db::DataSetModel listModel_, itemsModel_;
    QMenu PopupMenu1;
    std::optional<int> chosen_;
    bool shown_ = false, closed_ = false;
    // The delivery panel records the romaneio it was opened on: the list and
    // the searches stand still until it closes.
    kit::ui::EditHold panelHold_{this, QStringLiteral("TF_Consped_and")};
    kit::ui::FormGlobalBinding<TF_Consped_and> global_{F_Consped_and, this};
};

}  // namespace operations::serviceorders
