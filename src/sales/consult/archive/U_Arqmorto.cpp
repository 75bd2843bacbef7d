/*
 * Runs one dialog in two modes: as Send it archives live documents, as Restore it brings archived
 * ones back. The constructor fixes the mode in way_, adapts the form's texts and builds the
 * document browser over the matching table. A click on an action button hands the browser a key
 * column, a question and a callback; the callback gives the code or codes it receives to a
 * temporary DeadArchive. Both actions go through tell, so a database refusal is reported in the
 * same way.
 */
#include "sales/consult/archive/U_Arqmorto.h"
#include "kit/ui/EnterNavigation.h"

#include "ui_U_Arqmorto.h"

#include "sales/consult/archive/DeadArchive.h"

#include "kit/ui/CommitOrTell.h"

#include <functional>

#include "kit/ui/Actions.h"

namespace sales::consult {

TF_Arqmorto::TF_Arqmorto(QWidget* parent, ArchiveWindow way, const registers::Context& ctx)
    : QDialog(parent), ui(std::make_unique<Ui::TF_Arqmorto>()), way_(way), ctx_(ctx)
{
    ui->setupUi(this);
    kit::ui::installEnterNavigation(this);
    // CustomizeWindowHint drops the default title bar buttons, so just the hints named here apply:
    // a title and a close button.
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
    const bool send = way_ == ArchiveWindow::Send;
    // The form's own texts serve the send mode, so restoring has to replace them before the window
    // is shown.
    if (!send) {
        setObjectName(QStringLiteral("TF_Arqmortor"));
        setWindowTitle(QStringLiteral("Restaurador de Orçamentos e Pedidos do Arquivo Morto"));
        ui->RadioButton7->setText(QStringLiteral("Cancelado"));
        ui->RadioButton8->hide();  // the archive has no "Descartados"
        ui->BitBtn2->setText(QStringLiteral("Restaurar Somente Selecionado"));
        ui->BitBtn3->setText(QStringLiteral("Restaurar Todos da Seleção"));
    }
    std::vector<std::pair<QRadioButton*, DocumentKind>> kinds{{ui->RadioButton4, DocumentKind::Orcamento},
                                                              {ui->RadioButton5, DocumentKind::Pedido},
                                                              {ui->RadioButton7, DocumentKind::Cancelados}};
    if (send)
        kinds.emplace_back(ui->RadioButton8, DocumentKind::Descartados);
    kinds.emplace_back(ui->RadioButton6, DocumentKind::Todos);
    // The send lists a period by date, the restore by number.
    browser_ = std::make_unique<DocumentBrowser>(
        this, ctx_.database(), send ? DocumentTable::Live : DocumentTable::Archive,
        send ? PeriodOrder::ByDate : PeriodOrder::ByCode, browserWidgetsOf(*ui, std::move(kinds)));
    kit::ui::onClicked(ui->BitBtn2, this, &TF_Arqmorto::BitBtn2Click);
    kit::ui::onClicked(ui->BitBtn3, this, &TF_Arqmorto::BitBtn3Click);
    kit::ui::onClicked(ui->BitBtn1, this, [this] { close(); });
    // Needs browser_ built, and so comes last.
    browser_->listKind();
}

// Defined here because the header just forward-declares the Ui class, and the unique_ptr needs the
// complete type to delete it.
TF_Arqmorto::~TF_Arqmorto() = default;

namespace {

// A command refused by the database (another seat holds a document) is told
// with the window's text and its reason; the list then shows what is stored.
void tell(const std::function<void()>& command)
{
    kit::ui::writeOrTell(command, kErroArquivo);
}

}  // namespace

void TF_Arqmorto::BitBtn2Click()
{
    // The key column follows the table chosen in the constructor: CODIGO in the live one, CODG in
    // the archive. Changing one without the other would look up the wrong column.
    if (way_ == ArchiveWindow::Send)
        browser_->actOnCurrent(QStringLiteral("CODIGO"), kConfirmaExportar,
                               [this](int codigo) { tell([&] { DeadArchive(ctx_).sendOne(codigo); }); });
    else
        browser_->actOnCurrent(QStringLiteral("CODG"), kConfirmaRestaurar,
                               [this](int codg) { tell([&] { DeadArchive(ctx_).restoreOne(codg); }); });
}

void TF_Arqmorto::BitBtn3Click()
{
    if (way_ == ArchiveWindow::Send)
        browser_->actOnListed(QStringLiteral("CODIGO"), kConfirmaExportarTodos, [this](const QVector<int>& codigos) {
            // The whole list goes to the archive in a single call, so a failure is told once and
            // not per document.
            tell([&] { DeadArchive(ctx_).sendAll(codigos); });
        });
    else
        browser_->actOnListed(QStringLiteral("CODG"), kConfirmaRestaurarTodos, [this](const QVector<int>& codgs) {
            tell([&] { DeadArchive(ctx_).restoreAll(codgs); });
        });
}

}  // namespace sales::consult
