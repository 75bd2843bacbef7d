#include "sales/tools/VendasSiteTools.h"

// The form lives in the sibling folder form/.
#include "form/ui_U_Vendas.h"

#include "sales/form/StoredHeader.h"
#include "sales/form/U_Vendas.h"
#include "sales/tools/JobSites.h"
#include "sales/tools/PanelBuilder.h"
#include "sales/tools/PlanRedo.h"

#include "shell/FormRegistry.h"

#include "kit/db/Cuts.h"
#include "kit/ui/Actions.h"
#include "kit/ui/AskedRow.h"
#include "kit/ui/CommitOrTell.h"
#include "kit/ui/DbGrid.h"
#include "kit/ui/DocumentScope.h"
#include "kit/ui/Prompts.h"
#include "kit/ui/RowFollow.h"

#include <QAction>
#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

namespace sales {

using kit::ui::prompts;

VendasSiteTools::VendasSiteTools(TF_Vendas& form) : QObject(&form), form_(form)
{
    setObjectName(QStringLiteral("VendasSiteTools"));
    siteHold_ = std::make_unique<kit::ui::EditHold>(&form, QStringLiteral("TF_Vendas.Obra"));
    Ui::TF_Vendas& u = *form.ui;
    using namespace panels;
    // The register's commands in a column of their own, beside the fields.
    u.Panel12->resize(800, u.Panel12->height());
    BitBtn17 = button(u.Panel12, QStringLiteral("BitBtn17"), QStringLiteral("Fechar"), 660, 6, 130);
    BitBtn38 = button(u.Panel12, QStringLiteral("BitBtn38"), QStringLiteral("Novo"), 660, 46, 130);
    BitBtn41 = button(u.Panel12, QStringLiteral("BitBtn41"), QStringLiteral("Alterar"), 660, 80, 130);
    BitBtn40 = button(u.Panel12, QStringLiteral("BitBtn40"), QStringLiteral("Cancelar"), 660, 114, 130);
    Edit37 = edit(u.Panel12, QStringLiteral("Edit37"), 660, 148, 130);
    Edit37->setReadOnly(true);
    u.Edit38->setReadOnly(true);
    // CEP holds ten characters ("99.999-999").
    u.Edit31->setMaxLength(10);
    kit::ui::onClicked(u.BitBtn25, this, &VendasSiteTools::BitBtn25Click);
    kit::ui::onClicked(u.BitBtn39, this, &VendasSiteTools::BitBtn39Click);
    kit::ui::onClicked(BitBtn38, this, &VendasSiteTools::BitBtn38Click);
    kit::ui::onClicked(BitBtn40, this, &VendasSiteTools::BitBtn40Click);
    kit::ui::onClicked(BitBtn41, this, &VendasSiteTools::BitBtn41Click);
    kit::ui::onClicked(BitBtn17, this, &VendasSiteTools::BitBtn17Click);
    kit::ui::onEvent(u.DBGridObras, &QAbstractItemView::clicked, this,
                     [this](const QModelIndex&) { DBGrid8CellClick(); });
    kit::ui::onEvent(u.DBGridObras, &kit::ui::DbGrid::keyReleased, this, [this] { DBGrid8CellClick(); });
    // The fields and the site's code are the site the user chooses, by
    // either button, a letter or the keys.
    kit::ui::followChosenRow(*u.DBGridObras, this, [this] { DBGrid8CellClick(); });
    kit::ui::onEvent(qApp, &QApplication::focusChanged, this,
                     [this](QWidget* old, QWidget* now) { Panel12Exit(old, now); });

    u.Panel16->resize(u.Panel16->width(), 232);
    BitBtn27 = button(u.Panel16, QStringLiteral("BitBtn27"), QStringLiteral("Con&firma"), 8, 196, 120);
    BitBtn26 = button(u.Panel16, QStringLiteral("BitBtn26"), QStringLiteral("&Fechar"), 430, 196, 120);
    kit::ui::onClicked(u.SpeedButton7, this, &VendasSiteTools::SpeedButton7Click);
    kit::ui::onClicked(BitBtn27, this, &VendasSiteTools::BitBtn27Click);
    kit::ui::onClicked(BitBtn26, this, [this] { form_.ui->Panel16->hide(); });
    // The fields belong to the document on screen.
    // The site's code shown in the panel is the site held: it goes with it.
    form.documentScope().state(QStringLiteral("the job site altered"), [this] {
        Edit37->clear();
        siteHold_->end();
    });
    // the billing client shown is the document's
    form.documentScope().panel(form.ui->Panel16);
    QAction* billing = form.item(QStringLiteral("GerarEndereodeCobrana1"));
    billing->setEnabled(true);
    kit::ui::onTriggered(billing, this, [this] { GerarEndereodeCobrana1Click(); });
}

void VendasSiteTools::showRegister(bool on)
{
    for (QWidget* w : std::initializer_list<QWidget*>{BitBtn38, BitBtn41, BitBtn40, Edit37, form_.ui->BitBtn39})
        w->setVisible(on);
}

JobSiteFields VendasSiteTools::typed() const
{
    const Ui::TF_Vendas& u = *form_.ui;
    return {u.Edit18->text(), u.Edit10->text(), u.Edit32->text(), u.Edit11->text(), u.Edit12->text(), u.Edit13->text(),
            u.Edit14->text(), u.Edit31->text(), u.Edit19->text(), u.Edit20->text(), u.Edit33->text()};
}

void VendasSiteTools::show(const JobSiteFields& f)
{
    Ui::TF_Vendas& u = *form_.ui;
    // The document keeps the site's name, street, district, city, responsible
    // and e-mail narrower than the register and the client do (50, 60, 30,
    // 30, 40, 40), and the reference as the register does (60, the client's
    // is 100): the fields show what the document and the register will keep,
    // cut here on purpose.
    using kit::db::shapedCut;
    u.Edit18->setText(shapedCut(f.obra, 50, "MOVIMENTO", "OBRA"));
    u.Edit10->setText(shapedCut(f.endereco, 60, "MOVIMENTO", "ENDERECO"));
    u.Edit32->setText(f.complemento);
    u.Edit11->setText(shapedCut(f.bairro, 30, "MOVIMENTO", "BAIRRO"));
    u.Edit12->setText(shapedCut(f.cidade, 30, "MOVIMENTO", "CIDADE"));
    u.Edit13->setText(f.uf);
    u.Edit14->setText(f.telefone);
    u.Edit31->setText(f.cep);
    u.Edit19->setText(shapedCut(f.responsavel, 40, "MOVIMENTO", "CONTATO"));
    u.Edit20->setText(shapedCut(f.email, 40, "MOVIMENTO", "ENGENHEIRO"));
    u.Edit33->setText(f.referencia);  // the box takes the 100 both registers keep
}

void VendasSiteTools::siteShown(const QVariantMap& row)
{
    shownSite_ = JobSiteFields::fromRow(row);
    shownBoxes_ = typed();
    const QVariant code = row.value(QStringLiteral("CODIGO"));
    Edit37->setText(code.toString());
    if (siteHold_->active())
        siteHold_->retarget(code);
    else
        siteHold_->begin(code, {form_.ui->DBGridObras});
}

void VendasSiteTools::BitBtn25Click()
{
    bool ok = false;
    const int client = form_.ui->Edit5->text().trimmed().toInt(&ok);
    if (!ok)
        return;
    const QVariantMap c = JobSites(form_.database()).client(client);
    if (c.isEmpty())
        return;
    show(JobSiteFields::fromClient(c));
    // The client's own address is no registered job site: the document and
    // its receivables keep no site code beside it.
    form_.ui->Edit38->clear();
    Edit37->clear();
    siteHold_->end();
}

namespace {

QVariantMap currentSiteRow(const kit::db::DataSet& ds)
{
    QVariantMap row;
    for (const char* c : {"CODIGO", "OBRA", "ENDERECO", "COMPLEMENTO", "BAIRRO", "CIDADE", "UF", "TELEFONE", "CEP",
                          "RESPONSAVEL", "EMAIL", "REFERENCIA"})
        row.insert(QString::fromLatin1(c), ds.field(QString::fromLatin1(c)).value());
    return row;
}

}  // namespace

void VendasSiteTools::DBGrid8CellClick()
{
    const kit::db::DataSet& ds = form_.Qy_Obra;
    if (!ds.isActive() || ds.isEmpty())
        return;
    const QVariantMap row = currentSiteRow(ds);
    show(JobSiteFields::fromRow(row));
    form_.ui->Edit38->setText(row.value(QStringLiteral("CODIGO")).toString());
    siteShown(row);
}

void VendasSiteTools::BitBtn39Click()
{
    const kit::db::DataSet& ds = form_.Qy_Obra;
    if (!ds.isActive() || ds.isEmpty()) {
        prompts().information(kSemObraCadastrada);
        return;
    }
    const QVariantMap row = currentSiteRow(ds);
    show(JobSiteFields::fromRow(row));
    // The document keeps the code of the site whose address it stores.
    form_.ui->Edit38->setText(row.value(QStringLiteral("CODIGO")).toString());
    siteShown(row);
}

void VendasSiteTools::BitBtn40Click()
{
    show(JobSiteFields{});
    // The fields emptied hold no registered site: the address typed next
    // goes into the document and its receivables with no site's code.
    form_.ui->Edit38->clear();
    Edit37->clear();
    siteHold_->end();
}

void VendasSiteTools::showListedSite(const QVariant& site)
{
    form_.readClientSites();
    kit::db::DataSet& ds = form_.Qy_Obra;
    if (ds.isEmpty())
        return;
    // The site just registered or altered is the one the seller works on:
    // the list stands on it, and the document takes it.
    if (site.isNull() || !ds.locate(QStringLiteral("CODIGO"), site))
        ds.first();
    const QVariantMap row = currentSiteRow(ds);
    show(JobSiteFields::fromRow(row));
    form_.ui->Edit38->setText(row.value(QStringLiteral("CODIGO")).toString());
    siteShown(row);
}

void VendasSiteTools::BitBtn38Click()
{
    Ui::TF_Vendas& u = *form_.ui;
    bool ok = false;
    const int client = u.Edit5->text().trimmed().toInt(&ok);
    if (!ok) {
        prompts().information(QStringLiteral("É Obrigatório Pesquisar um Cliente que Faça Parte do Cadastro..."));
        return;
    }
    // A job site is registered by its name: an empty one is never stored.
    if (u.Edit18->text().trimmed().isEmpty()) {
        prompts().information(kInformeNomeObra);
        u.Edit18->setFocus();
        return;
    }
    // Not registered: the address typed stays this document's, never
    // replaced by the client's first site.
    if (!prompts().confirm(kConfirmaInclusaoObra))
        return;
    const int code = JobSites(form_.database()).add(client, typed());
    showListedSite(code);
}

void VendasSiteTools::BitBtn41Click()
{
    const kit::db::DataSet& ds = form_.Qy_Obra;
    if (!ds.isActive() || ds.isEmpty()) {
        prompts().information(kSemObraCadastrada);
        return;
    }
    // The site whose data the fields show, wherever the list stands.
    if (!siteHold_->active()) {
        prompts().information(kEscolhaObraAlterar);
        return;
    }
    const int code = siteHold_->key().toInt();
    // The site the fields show, or none; refused, what was typed stays.
    bool altered = false;
    kit::ui::actOnAskedRow(kit::ui::AskedRow(form_.Qy_Obra, {QStringLiteral("CODIGO")}, {code}), kConfirmaAlteracaoObra,
                           [&](const kit::ui::AskedRow&) {
                               altered = kit::ui::writeOrTell([&] {
                                   JobSites(form_.database())
                                       .alter(code, form_.ui->Edit5->text().trimmed().toInt(), shownSite_,
                                              typed().overWhole(shownBoxes_, shownSite_));
                               });
                           });
    if (altered)
        showListedSite(code);
}

void VendasSiteTools::BitBtn17Click()
{
    Ui::TF_Vendas& u = *form_.ui;
    if (u.RadioButton2->isChecked()) {
        if (!typed().completeForOrder()) {
            prompts().information(kEnderecoIncompleto);
            u.Edit18->setFocus();
            return;
        }
        u.Panel12->hide();
        u.Edit2->setEnabled(false);
    } else {
        u.Panel12->hide();
    }
    if (u.DBLookupComboBox1->isEnabled())
        u.DBLookupComboBox1->setFocus();
}

void VendasSiteTools::Panel12Exit(QWidget* old, QWidget* now)
{
    QWidget* panel = form_.ui->Panel12;
    if (!panel->isVisible() || !old || !now || !panel->isAncestorOf(old) || panel->isAncestorOf(now))
        return;
    // A message or another window taking the focus is no leaving.
    if (now->window() != form_.window())
        return;
    panel->hide();
}

void VendasSiteTools::GerarEndereodeCobrana1Click()
{
    Ui::TF_Vendas& u = *form_.ui;
    panels::showAt(u.Panel16, 10);
    const kit::db::DataSet& h = form_.QY_MOVIMENTO;
    const bool header = storedDocumentOnScreen(h, u.Edit1->text());
    if (!header || h.field(QStringLiteral("COD_COLO")).isNull()) {
        for (QLabel* l : {u.Label78, u.Label82, u.Label79, u.Label80, u.Label81, u.Label84})
            l->clear();
        return;
    }
    const QVariantMap c = JobSites(form_.database()).client(h.field(QStringLiteral("COD_COLO")).asInt());
    if (c.isEmpty())
        return;
    const BillingLabels b = BillingLabels::fromClient(c);
    u.Label78->setText(b.code);
    u.Label82->setText(b.name);
    u.Label79->setText(b.address);
    u.Label80->setText(b.cep);
    u.Label81->setText(b.phone);
    u.Label84->setText(b.cpf);
}

void VendasSiteTools::SpeedButton7Click()
{
    shell::openForm(QStringLiteral("TF_Pescliven1"), &form_);
}

void VendasSiteTools::BitBtn27Click()
{
    Ui::TF_Vendas& u = *form_.ui;
    if (!prompts().confirm(kConfirmaEnderecoCobranca))
        return;
    bool ok = false;
    const int client = u.Label78->text().trimmed().toInt(&ok);
    if (!ok) {
        prompts().information(kSemClienteCobranca);
        return;
    }
    const kit::db::DataSet& h = form_.QY_MOVIMENTO;
    if (!storedDocumentOnScreen(h, u.Edit1->text())) {
        prompts().information(kSemDocumentoGravado);
        return;
    }
    const int document = h.field(QStringLiteral("CODIGO")).asInt();
    // Written at once: the billing client does not wait for the save.
    if (!kit::ui::writeOrTell([&] { JobSites(form_.database()).storeBillingClient(document, client); }))
        return;
    form_.openHeader(document);
}

void installSiteTools(TF_Vendas& form)
{
    new VendasSiteTools(form);
}

VendasSiteTools* siteToolsOf(const TF_Vendas& form)
{
    return form.findChild<VendasSiteTools*>(QStringLiteral("VendasSiteTools"), Qt::FindDirectChildrenOnly);
}

}  // namespace sales
