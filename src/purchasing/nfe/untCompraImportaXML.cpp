/*
 * Lets the user pick an NF-e file, shows a preview of it and registers its issuer on request.
 * Opening a file fills note_ and the preview through abrir; the import button then hands that same
 * note_ to importIssuer and shows the returned log.
 */
#include "purchasing/nfe/untCompraImportaXML.h"

#include "purchasing/nfe/NfeImport.h"

#include "ui_untCompraImportaXML.h"

#include "kit/ui/Actions.h"
#include "kit/ui/Prompts.h"

#include <QCoreApplication>
#include <QFileDialog>

namespace purchasing::nfe {

TfrmCompraImportaXML::TfrmCompraImportaXML(Context ctx, QWidget* parent)
    : QDialog(parent), ui(std::make_unique<Ui::TfrmCompraImportaXML>()), ctx_(std::move(ctx))
{
    ui->setupUi(this);
    kit::ui::onClicked(ui->btnAbrirXML, this, [this] { btnAbrirXMLClick(); });
    kit::ui::onClicked(ui->btnImportar, this, [this] { btnImportarClick(); });
    kit::ui::onClicked(ui->btnFechar, this, [this] { close(); });
}

TfrmCompraImportaXML::~TfrmCompraImportaXML() = default;

void TfrmCompraImportaXML::btnAbrirXMLClick()
{
    ui->memoDados->clear();
    const QString path =
        QFileDialog::getOpenFileName(this, QStringLiteral("Selecione a NFE"), QCoreApplication::applicationDirPath(),
                                     QStringLiteral("Arquivos XML (*.XML *.xml);;Todos os Arquivos (*.*)"));
    if (path.isEmpty())
        return;
    abrir(path);
}

void TfrmCompraImportaXML::abrir(const QString& path)
{
    ui->memoDados->clear();
    ui->txtArquivoXML->setText(path);
    // Dropped before the reading, so that when readNfe throws, the note of the file opened before
    // cannot be imported under the new path.
    note_.reset();
    try {
        note_ = readNfe(path);
    } catch (const NfeError& e) {
        kit::ui::prompts().error(QString::fromStdString(e.what()));
        return;
    }
    ui->memoDados->setPlainText(previewLines(*note_).join(QLatin1Char('\n')));
}

void TfrmCompraImportaXML::btnImportarClick()
{
    QStringList log;
    try {
        // note_ is passed on even when it holds nothing; this method makes no check of its own. An
        // NfeError only warns and leaves the status text as it was, while other exceptions reset
        // that text and travel on to the caller.
        log = importIssuer(ctx_.database(), note_, ctx_.today);
    } catch (const NfeError& e) {
        kit::ui::prompts().warning(QString::fromStdString(e.what()));
        return;
    } catch (...) {
        // The import began and wrote nothing: the log of an earlier press
        // must not stand as if this one had registered anything.
        ui->memStatus->setPlainText(QStringLiteral("Importação iniciada."));
        throw;
    }
    ui->memStatus->setPlainText(log.join(QLatin1Char('\n')));
}

}  // namespace purchasing::nfe
