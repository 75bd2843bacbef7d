#include "sales/consult/archive/U_Arqmorto.h"

#include "ui_U_Arqmorto.h"

#include "sales/consult/archive/DeadArchive.h"

#include "kit/ui/Actions.h"

namespace sales::consult {

TF_Arqmorto::TF_Arqmorto(QWidget* parent, const registers::Context& ctx)
    : QDialog(parent), ui(std::make_unique<Ui::TF_Arqmorto>()), ctx_(ctx)
{
    ui->setupUi(this);
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
    browser_ = std::make_unique<DocumentBrowser>(this, ctx_.database(), DocumentTable::Live, PeriodOrder::ByDate,
                                                 BrowserWidgets{{{ui->RadioButton4, DocumentKind::Orcamento},
                                                                 {ui->RadioButton5, DocumentKind::Pedido},
                                                                 {ui->RadioButton7, DocumentKind::Cancelados},
                                                                 {ui->RadioButton8, DocumentKind::Descartados},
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
    kit::ui::onClicked(ui->BitBtn2, this, &TF_Arqmorto::BitBtn2Click);
    kit::ui::onClicked(ui->BitBtn3, this, &TF_Arqmorto::BitBtn3Click);
    kit::ui::onClicked(ui->BitBtn1, this, [this] { close(); });
    browser_->listKind();
}

TF_Arqmorto::~TF_Arqmorto() = default;

void TF_Arqmorto::BitBtn2Click()
{
    browser_->actOnCurrent(QStringLiteral("CODIGO"), kConfirmaExportar,
                           [this](int codigo) { DeadArchive(ctx_).sendOne(codigo); });
}

void TF_Arqmorto::BitBtn3Click()
{
    browser_->actOnListed(QStringLiteral("CODIGO"), kConfirmaExportarTodos,
                          [this](const QVector<int>& codigos) { DeadArchive(ctx_).sendAll(codigos); });
}

}  // namespace sales::consult
