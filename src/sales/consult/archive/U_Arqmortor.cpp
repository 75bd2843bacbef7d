/*
 * Runs the dialog that restores archived documents to the live tables. The constructor sets up the
 * form, gives its widgets to a document browser reading the archive by number, and connects the
 * buttons. A click passes the browser the CODG column, the question to ask and a callback, which
 * hands the chosen code or codes to a temporary DeadArchive built on the dialog's own context.
 */
#include "sales/consult/archive/U_Arqmortor.h"

#include "ui_U_Arqmortor.h"

#include "sales/consult/archive/DeadArchive.h"

#include "kit/ui/Actions.h"

namespace sales::consult {

TF_Arqmortor::TF_Arqmortor(QWidget* parent, const registers::Context& ctx)
    : QDialog(parent), ui(std::make_unique<Ui::TF_Arqmortor>()), ctx_(ctx)
{
    // Creates the widgets, so it must run before the browser and the click handlers take pointers
    // to them.
    ui->setupUi(this);
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
    // BrowserWidgets is filled by position: the kind buttons first, then the other three radio
    // buttons, the edits, the masked edits and the two grids. Swapping two widgets of the same
    // type would still compile.
    browser_ = std::make_unique<DocumentBrowser>(this, ctx_.database(), DocumentTable::Archive, PeriodOrder::ByCode,
                                                 BrowserWidgets{{{ui->RadioButton4, DocumentKind::Orcamento},
                                                                 {ui->RadioButton5, DocumentKind::Pedido},
                                                                 {ui->RadioButton7, DocumentKind::Cancelados},
                                                                 {ui->RadioButton6, DocumentKind::Todos}},
                                                                ui->RadioButton1,
                                                                ui->RadioButton2,
                                                                ui->RadioButton3,
                                                                ui->Edit1,
                                                                ui->Edit2,
                                                                ui->MaskEdit1,
                                                                ui->MaskEdit2,
                                                                ui->EvDBGrid3D1,
                                                                ui->DBGrid2});
    kit::ui::onClicked(ui->BitBtn2, this, &TF_Arqmortor::BitBtn2Click);
    kit::ui::onClicked(ui->BitBtn3, this, &TF_Arqmortor::BitBtn3Click);
    kit::ui::onClicked(ui->BitBtn1, this, [this] { close(); });
    browser_->listKind();
}

// Kept out of the header, where the Ui class is incomplete and the unique_ptr could not delete it.
TF_Arqmortor::~TF_Arqmortor() = default;

void TF_Arqmortor::BitBtn2Click()
{
    browser_->actOnCurrent(QStringLiteral("CODG"), kConfirmaRestaurar,
                           [this](int codg) { DeadArchive(ctx_).restoreOne(codg); });
}

void TF_Arqmortor::BitBtn3Click()
{
    // Takes the codes as one vector and restores them in one call, where the other button passes a
    // single code.
    browser_->actOnListed(QStringLiteral("CODG"), kConfirmaRestaurarTodos,
                          [this](const QVector<int>& codgs) { DeadArchive(ctx_).restoreAll(codgs); });
}

}  // namespace sales::consult
