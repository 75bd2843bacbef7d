// The job site ("Endereço da Obra", Panel12) and the billing client ("Dados
// p/ Cobrança", Panel16) of the document on the sales form: the panels'
// commands over the client's registered job sites and the client search.
// The form calls installSiteTools(*this) once.
#pragma once

#include "sales/tools/JobSites.h"

#include "kit/ui/EditHold.h"

#include <QObject>
#include <QVariant>
#include <memory>

class QLineEdit;
class QWidget;
class QPushButton;

namespace sales {

class TF_Vendas;

class VendasSiteTools : public QObject {
    Q_OBJECT
public:
    explicit VendasSiteTools(TF_Vendas& form);

    QLineEdit* Edit37 = nullptr;
    QPushButton* BitBtn38 = nullptr;  // "Novo"
    QPushButton* BitBtn40 = nullptr;  // "Cancelar"
    QPushButton* BitBtn41 = nullptr;  // "Alterar"
    QPushButton* BitBtn17 = nullptr;  // "Fechar"
    QPushButton* BitBtn27 = nullptr;  // "Con&firma" of the billing panel
    QPushButton* BitBtn26 = nullptr;  // "&Fechar" of the billing panel

    // The register of job sites (CONTROLE1 25): its commands "Novo",
    // "Alterar", "Cancelar", "Con&firma" and the code box below the grid are
    // on the panel only where the shop keeps the register.
    void showRegister(bool on);

    void BitBtn25Click();  // "? End.Cliente:"
    void DBGrid8CellClick();
    void BitBtn39Click();  // "Con&firma"
    void BitBtn40Click();  // "Cancelar"
    void BitBtn38Click();  // "Novo"
    void BitBtn41Click();  // "Alterar"
    void BitBtn17Click();  // "Fechar"
    // The focus went from `old`, inside the job-site panel, to `now`: when
    // `now` is a control of the form outside the panel, the panel hides.
    void Panel12Exit(QWidget* old, QWidget* now);
    void GerarEndereodeCobrana1Click();
    void SpeedButton7Click();
    void BitBtn27Click();

    // The registered job site the fields show ("Alterar" changes it); none
    // while they show a site typed, the client's address or nothing.
    const kit::ui::EditHold& siteHold() const { return *siteHold_; }

private:
    // The fields now show the registered site `row` (END_OBRA; its code
    // below the grid too).
    void siteShown(const QVariantMap& row);
    JobSiteFields typed() const;
    void show(const JobSiteFields& f);
    // The client's job sites read again, `site` (the first by name when
    // none is given or it is gone) put in the fields, its code in Edit38 and
    // Edit37.
    void showListedSite(const QVariant& site = {});

    TF_Vendas& form_;
    std::unique_ptr<kit::ui::EditHold> siteHold_;
    // The registered site as read (`shownSite_`) and its fields as the
    // boxes showed it (`shownBoxes_`, some cut for the document): "Alterar"
    // writes the fields the user changed from their boxes over the whole
    // values read.
    JobSiteFields shownSite_;
    JobSiteFields shownBoxes_;
};

void installSiteTools(TF_Vendas& form);
VendasSiteTools* siteToolsOf(const TF_Vendas& form);

}  // namespace sales
