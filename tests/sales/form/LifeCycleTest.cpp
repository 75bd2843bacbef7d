// The sales form's life: "Novo" refused without its right keeps the scratch
// document, "Novo" empties only the user's rows, "Alterar" refuses orders,
// expired budgets and users without the right, "Cancelar" empties the
// form, leaving takes only the user's scratch rows; the show's switches, the
// message poll and the header commands.
#include "SalesFormFixture.h"

#include "sales/form/DocumentHelpers.h"
#include "sales/form/ShowConfig.h"
#include "sales/load/DocumentLoader.h"
#include "sales/save/SalesSave.h"

#include "kit/core/Settings.h"
#include "shell/routines/SeatSettings.h"

#include <QAction>

using namespace sales;
using namespace salesformtest;

namespace {

class LifeCycleTest : public SalesFormTest {
protected:
    void scratchRow(int user, const QString& description)
    {
        insert("X_MOVITEMP", {{"COD1", nextKey_++},
                              {"USUARIO", user},
                              {"DESCRICAO", description},
                              {"AMBIENTE", "SALA"},
                              {"TOTAL_VISTA", 100}});
    }
    // A stored document loaded into the form, as the consultation leaves it.
    void loaded(const char* tipo, const QDate& date)
    {
        insert("MOVIMENTO", {{"CODIGO", 50}, {"TIPO", tipo}, {"DATA", date}, {"CODCLI", "1"}, {"NOMCLI", "ANA"}});
        scratchRow(7, QStringLiteral("CUBA INOX"));
        form->openHeader(50);
        form->documentLoaded();
    }
    int nextKey_ = 1000;
};

TEST_F(LifeCycleTest, NewWithoutTheIncludeRightKeepsTheScratchDocument)
{
    scratchRow(7, QStringLiteral("CUBA INOX"));
    insert("X_PARCETEMP", {{"COD1", 1}, {"USUARIO", 7}, {"PARCELA", "01"}, {"VALOR", 100}});
    ctx.libera = rightsWithout({49});
    TF_Vendas& f = open();
    prompts->expectInformation(QStringLiteral("Usuário Não Autorizado..., Acesso Negado..."));
    f.BitBtn1Click();
    EXPECT_EQ(count("X_MOVITEMP", "where USUARIO = 7"), 1);
    EXPECT_EQ(count("X_PARCETEMP", "where USUARIO = 7"), 1);
    EXPECT_TRUE(U_Vendas.VendaModo.isEmpty());
    EXPECT_TRUE(f.ui->BitBtn1->isEnabled());
}

TEST_F(LifeCycleTest, NewEmptiesOnlyTheUsersRowsAndStartsABudget)
{
    scratchRow(7, QStringLiteral("CUBA INOX"));
    scratchRow(8, QStringLiteral("PIA"));
    TF_Vendas& f = open();
    startNew();
    EXPECT_EQ(forms->opened(), QStringList{QStringLiteral("TF_Pescliven")});
    EXPECT_EQ(count("X_MOVITEMP", "where USUARIO = 7"), 0);
    EXPECT_EQ(count("X_MOVITEMP", "where USUARIO = 8"), 1);
    EXPECT_EQ(U_Vendas.VendaModo, QStringLiteral("1"));
    EXPECT_TRUE(f.ui->RadioButton1->isChecked());
    EXPECT_FALSE(f.ui->RadioButton2->isEnabled());
    EXPECT_TRUE(f.ui->BitBtn7->isEnabled());
    EXPECT_FALSE(f.ui->BitBtn1->isEnabled());
    EXPECT_FALSE(f.ui->BitBtn3->isEnabled());
    EXPECT_TRUE(f.ui->CheckBox33->isChecked());
    // A new document has no stored header, whatever documents exist.
    insert("MOVIMENTO", {{"CODIGO", 1}, {"TIPO", "1"}});
    startNew();
    EXPECT_TRUE(f.QY_MOVIMENTO.isEmpty());
    EXPECT_EQ(f.ui->Edit2->text(), QStringLiteral("ANA"));
}

TEST_F(LifeCycleTest, TheCloseBoxAsksBeforeADocumentInEditIsLost)
{
    TF_Vendas& f = open();
    startNew();
    scratchRow(7, QStringLiteral("CUBA INOX"));
    // "Não": the document stays on screen as it was.
    prompts->expectConfirm(kConfirmaCancelamento, false);
    EXPECT_FALSE(f.close());
    EXPECT_TRUE(f.isVisible());
    EXPECT_EQ(U_Vendas.VendaModo, QStringLiteral("1"));
    EXPECT_EQ(count("X_MOVITEMP", "where USUARIO = 7"), 1);
    // "Sim": the form closes as "Sair" does, the user's rows going with it.
    prompts->expectConfirm(kConfirmaCancelamento, true);
    EXPECT_TRUE(f.close());
    EXPECT_FALSE(f.isVisible());
    EXPECT_EQ(count("X_MOVITEMP", "where USUARIO = 7"), 0);
}

TEST_F(LifeCycleTest, AlterRefusesOrdersExpiredBudgetsAndUsersWithoutTheRight)
{
    switches({}, {36});
    param(QStringLiteral("DIAS_ENTREGA"), 10);
    TF_Vendas& f = open();
    loaded("2", QDate::currentDate());
    prompts->expectInformation(QStringLiteral("Trata-se de Pedido, não pode ser alterado"));
    f.BitBtn4Click();
    EXPECT_TRUE(U_Vendas.VendaModo.isEmpty());

    exec(QStringLiteral("update MOVIMENTO set TIPO = '1', DATA = :d"), {{"d", QDate::currentDate().addDays(-11)}});
    f.openHeader(50);
    f.documentLoaded();
    prompts->expectInformation(kOrcamentoVencido);
    f.BitBtn4Click();
    EXPECT_TRUE(U_Vendas.VendaModo.isEmpty());

    exec(QStringLiteral("update MOVIMENTO set DATA = :d"), {{"d", QDate::currentDate().addDays(-10)}});
    f.openHeader(50);
    f.documentLoaded();
    ctx.libera = rightsWithout({50});
    form.reset();
    TF_Vendas& g = open();
    g.openHeader(50);
    g.documentLoaded();
    prompts->expectInformation(QStringLiteral("Usuário Não Atuorizado..., Acesso Negado..."));
    g.BitBtn4Click();
    EXPECT_TRUE(U_Vendas.VendaModo.isEmpty());

    ctx.libera = allRights();
    form.reset();
    TF_Vendas& h = open();
    h.openHeader(50);
    h.documentLoaded();
    h.BitBtn4Click();
    EXPECT_EQ(U_Vendas.VendaModo, QStringLiteral("2"));
    EXPECT_TRUE(h.ui->BitBtn2->isEnabled());
    EXPECT_TRUE(h.ui->RadioButton2->isEnabled());
}

// A budget turned into an order while altered still reaches its job site:
// the client's name stays open, and leaving it offers the site panel.
TEST_F(LifeCycleTest, AnAlteredBudgetMadeAnOrderStillOffersItsJobSite)
{
    TF_Vendas& f = open();
    loaded("1", QDate::currentDate());
    f.BitBtn4Click();
    ASSERT_EQ(U_Vendas.VendaModo, QStringLiteral("2"));
    f.ui->RadioButton2->click();
    ASSERT_TRUE(f.ui->RadioButton2->isChecked());
    EXPECT_TRUE(f.ui->Edit2->isEnabled());
    f.Edit2Exit();
    EXPECT_TRUE(f.ui->Panel12->isVisible());
}

// "Pedido" turns off what changes the value until the plan is confirmed;
// "Orçamento" chosen again gives each of them back as it was before.
TEST_F(LifeCycleTest, BackToBudgetGivesBackWhatTheOrderTurnedOff)
{
    TF_Vendas& f = open();
    loaded("1", QDate::currentDate());
    f.BitBtn4Click();
    ASSERT_EQ(U_Vendas.VendaModo, QStringLiteral("2"));
    Ui::TF_Vendas& u = *f.ui;
    const std::vector<QWidget*> boxes{u.BitBtn2,    u.SpeedButton3, u.RealEdit9,  u.RealEdit11,
                                      u.RealEdit23, u.RealEdit13,   u.cmdNovo,    u.SpeedButton12,
                                      u.BitBtn32,   u.BitBtn15,     u.cmdExcluir, u.RealEdit26};
    std::vector<bool> altered;
    for (QWidget* w : boxes)
        altered.push_back(w->isEnabled());
    ASSERT_TRUE(u.BitBtn2->isEnabled());
    ASSERT_TRUE(u.RealEdit13->isEnabled());
    u.RadioButton2->click();
    EXPECT_FALSE(u.BitBtn2->isEnabled());
    EXPECT_TRUE(u.RadioButton1->isEnabled());
    u.RadioButton1->click();
    ASSERT_TRUE(u.RadioButton1->isChecked());
    for (size_t i = 0; i < boxes.size(); ++i)
        EXPECT_EQ(boxes[i]->isEnabled(), altered[i]) << boxes[i]->objectName().toStdString();
    EXPECT_FALSE(u.RadioButton4->isEnabled());
    EXPECT_FALSE(u.RadioButton3->isEnabled());

    // "Pedido", then "Cancelar": the form is left, nothing given back.
    u.RadioButton2->click();
    prompts->expectConfirm(kConfirmaCancelamento, true);
    f.BitBtn7Click();
    for (QWidget* w : std::initializer_list<QWidget*>{u.BitBtn2, u.RealEdit13, u.cmdNovo})
        EXPECT_FALSE(w->isEnabled()) << w->objectName().toStdString();
}

// At the firms that ask for the freight when "Pedido" is chosen, cancelling
// a budget derived from an order puts the form back on the order without
// the question: nobody chose "Pedido".
TEST_F(LifeCycleTest, CancellingABudgetDerivedFromAnOrderAsksNoFreight)
{
    for (const QString& firm : {firms::kFrete14, firms::kFrete15}) {
        SCOPED_TRACE(firm.toStdString());
        ctx.companyCnpj = firm;
        form.reset();
        exec("delete from MOVIMENTO");
        exec("delete from X_MOVITEMP");
        TF_Vendas& f = open();
        loaded("2", QDate::currentDate());
        f.item(QStringLiteral("GerarUmOramentoaPartirDeste1"))->trigger();
        ASSERT_EQ(U_Vendas.VendaModo, QStringLiteral("1"));
        ASSERT_TRUE(f.ui->RadioButton1->isChecked());
        prompts->expectConfirm(kConfirmaCancelamento, true);
        f.BitBtn7Click();
        EXPECT_TRUE(U_Vendas.VendaModo.isEmpty());
    }
}

// "OK" beside "M.M.(%)" alters the stored budget shown, as "&Alterar" does,
// and nothing else: a budget being derived from it stays a new budget of the
// family (the stored one untouched), and a new budget stays new.
TEST_F(LifeCycleTest, TheMarkupOkAltersOnlyAStoredBudgetNotInEdit)
{
    ctx.companyCnpj = firms::kMarkup;
    TF_Vendas& f = open();
    Ui::TF_Vendas& u = *f.ui;
    const auto typedBudget = [&] {
        include(kCuba);
        measure(QStringLiteral("SALA"), 1);
        f.BitBtn13Click();
    };
    const auto gravar = [&] {
        u.Edit16->setText(QStringLiteral("20 DIAS"));
        prompts->expectConfirm(QStringLiteral("20 DIAS") + save::kConfirmaPrazo, true);
        u.BitBtn2->click();
        EXPECT_TRUE(U_Vendas.VendaModo.isEmpty());
        return u.Edit1->text().toInt();
    };
    const auto markupOk = [&] {
        u.RealEdit59->setValue(5);
        u.BitBtn46->click();
    };

    // A new budget: "OK" leaves it new, and it is saved as one.
    startNew();
    typedBudget();
    markupOk();
    EXPECT_EQ(U_Vendas.VendaModo, QStringLiteral("1"));
    const int stored = gravar();
    ASSERT_GT(stored, 0);
    EXPECT_EQ(count("MOVIMENTO"), 1);

    // A budget derived from it: "OK" leaves it derived; the save stores the
    // next of the family and the stored budget keeps its date and mark-up.
    exec("update MOVIMENTO set DATA = '2026-12-01', MJM = null where CODIGO = :c", {{"c", stored}});
    const auto show = [&] {
        ASSERT_TRUE(DocumentLoader(f.Transtemp, f.user()).load(stored));
        f.openHeader(stored);
        f.documentLoaded();
    };
    show();
    f.item(QStringLiteral("GerarUmOramentoaPartirDeste1"))->trigger();
    ASSERT_EQ(U_Vendas.OrcamentoDerivado, QStringLiteral("1"));
    markupOk();
    EXPECT_EQ(U_Vendas.VendaModo, QStringLiteral("1"));
    EXPECT_EQ(U_Vendas.OrcamentoDerivado, QStringLiteral("1"));
    const int derived = gravar();
    EXPECT_NE(derived, stored);
    EXPECT_EQ(scalar("select N_ORIGEM from MOVIMENTO where CODIGO = :c", {{"c", derived}}).toInt(), stored);
    EXPECT_EQ(scalar("select DATA from MOVIMENTO where CODIGO = :c", {{"c", stored}}).toDate(), QDate(2026, 12, 1));
    EXPECT_TRUE(scalar("select MJM from MOVIMENTO where CODIGO = :c", {{"c", stored}}).isNull());

    // The stored budget shown and not in edit: "OK" alters it.
    show();
    markupOk();
    EXPECT_EQ(U_Vendas.VendaModo, QStringLiteral("2"));
}

TEST_F(LifeCycleTest, CancelEmptiesTheFormAndTheUsersItems)
{
    TF_Vendas& f = open();
    startNew();
    include(kCuba);
    measure(QStringLiteral("SALA"), 2);
    f.BitBtn13Click();
    ASSERT_EQ(count("X_MOVITEMP", "where USUARIO = 7"), 1);
    prompts->expectConfirm(QStringLiteral("Confirma o cancelamento?"), false);
    f.BitBtn7Click();
    EXPECT_EQ(U_Vendas.VendaModo, QStringLiteral("1"));
    prompts->expectConfirm(QStringLiteral("Confirma o cancelamento?"), true);
    f.BitBtn7Click();
    EXPECT_EQ(count("X_MOVITEMP", "where USUARIO = 7"), 0);
    EXPECT_TRUE(U_Vendas.VendaModo.isEmpty());
    EXPECT_EQ(f.ui->RealEdit10->money(), Money(0));
    EXPECT_TRUE(f.ui->Edit2->text().isEmpty());
    EXPECT_TRUE(f.ui->BitBtn1->isEnabled());
    EXPECT_FALSE(f.ui->BitBtn4->isEnabled());
}

TEST_F(LifeCycleTest, TheModuleSearchIsLiveOnlyForADocumentInEdit)
{
    // "S. Comp." adds a module's items and turns "Gravar" on: on a document
    // not in edit that "Gravar" would write the stored one over again.
    switches({45}, {});
    TF_Vendas& f = open();
    EXPECT_FALSE(f.ui->BitBtn32->isEnabled());
    loaded("2", QDate::currentDate());
    EXPECT_FALSE(f.ui->BitBtn32->isEnabled());
    startNew();
    EXPECT_TRUE(f.ui->BitBtn32->isEnabled());
    prompts->expectConfirm(QStringLiteral("Confirma o cancelamento?"), true);
    f.BitBtn7Click();
    EXPECT_FALSE(f.ui->BitBtn32->isEnabled());
    exec(QStringLiteral("update MOVIMENTO set TIPO = '1' where CODIGO = 50"));
    scratchRow(7, QStringLiteral("CUBA INOX"));
    f.openHeader(50);
    f.documentLoaded();
    EXPECT_FALSE(f.ui->BitBtn32->isEnabled());
    f.BitBtn4Click();
    ASSERT_EQ(U_Vendas.VendaModo, QStringLiteral("2"));
    EXPECT_TRUE(f.ui->BitBtn32->isEnabled());
}

TEST_F(LifeCycleTest, TheShowFollowsTheSwitchesAndTheFirm)
{
    exec(QStringLiteral("update PARAM set VERRT = '1', IPI = 2"));
    switches({34}, {86, 8});
    TF_Vendas& f = open();
    EXPECT_TRUE(f.ui->BitBtn63->isVisibleTo(&f));
    EXPECT_FALSE(f.ui->DBLookupComboBox2->isVisibleTo(&f));
    EXPECT_TRUE(f.ui->Label39->isVisibleTo(&f));
    EXPECT_TRUE(f.ui->Edit36->isVisibleTo(&f));
    EXPECT_EQ(f.ui->lbAmbiente->text(), QStringLiteral("Item/Amb."));
    EXPECT_TRUE(f.ui->RealEdit23->isVisibleTo(&f));
    EXPECT_FALSE(f.ui->RealEdit26->isVisibleTo(&f));
    EXPECT_FALSE(f.item(QStringLiteral("LanarcomValorNegativo1"))->isVisible());
    // Without the down payment switch its boxes go with their captions.
    for (QWidget* w : std::initializer_list<QWidget*>{f.ui->lb_54, f.ui->RealEdit15, f.ui->lb_55, f.ui->ComboBox1})
        EXPECT_TRUE(w->isHidden()) << w->objectName().toStdString();

    // A user who only consults sees no values.
    SalesParams p;
    p.verRt = QStringLiteral("1");
    registers::Context c = ctx;
    c.libera = QString(198, u'S');
    EXPECT_TRUE(ShowConfig::compute(p, c).consultOnly);
    EXPECT_FALSE(ShowConfig::compute(p, c).rt);
    c.libera = rightsWithout({184});
    EXPECT_TRUE(ShowConfig::compute(p, c).rt);
    c.companyCnpj = QStringLiteral("90.000.010/0001-10");
    EXPECT_EQ(ShowConfig::compute(p, c).architectCaption, QStringLiteral("INDICAÇÃO"));
    c.companyCnpj = QStringLiteral("90.000.009/0001-09");
    const ShowConfig freight = ShowConfig::compute(p, c);
    EXPECT_EQ(freight.ipiCaption, QStringLiteral("Frete"));
    EXPECT_FALSE(freight.ipi);
    EXPECT_EQ(freight.installationCaption, QStringLiteral("Desc.Frete:"));
    EXPECT_TRUE(freight.installation && freight.freightDiscount);
}

TEST_F(LifeCycleTest, TheMessageButtonShowsWhileAMessageIsUnread)
{
    TF_Vendas& f = open();
    f.Timer1Timer();
    EXPECT_FALSE(f.ui->SpeedButton2->isVisibleTo(&f));
    insert("AGENDA_I", {{"CODIGO", 1}, {"DESTINO", "00007"}, {"MENSAGEM", "LIGAR"}});
    f.Timer1Timer();
    EXPECT_TRUE(f.ui->SpeedButton2->isVisibleTo(&f));
    exec(QStringLiteral("update AGENDA_I set LIDO = 'S'"));
    f.Timer1Timer();
    EXPECT_FALSE(f.ui->SpeedButton2->isVisibleTo(&f));
}

TEST_F(LifeCycleTest, TheMessageCheckSaysNothingWhenTheDatabaseFails)
{
    TF_Vendas& f = open();
    insert("AGENDA_I", {{"CODIGO", 1}, {"DESTINO", "00007"}, {"MENSAGEM", "LIGAR"}});
    f.Timer1Timer();
    ASSERT_TRUE(f.ui->SpeedButton2->isVisibleTo(&f));
    // The check fails on the server: no error every second, no button.
    exec(QStringLiteral("drop table AGENDA_I"));
    EXPECT_NO_THROW(f.Timer1Timer());
    EXPECT_FALSE(f.ui->SpeedButton2->isVisibleTo(&f));
}

TEST_F(LifeCycleTest, HeaderCommandsAskTheirRights)
{
    ctx.libera = rightsWithout({125});
    TF_Vendas& f = open();
    prompts->expectInformation(QStringLiteral("Usuário Não Autorizado..., Acesso Negado..."));
    f.abeladePreos1Click();
    ctx.libera = allRights();
    form.reset();
    TF_Vendas& g = open();
    forms->expect("TF_Provenda", QDialog::Accepted);
    g.abeladePreos1Click();

    // No sales calculator named: the romaneio's starts; neither: the warning.
    QSettings& seat = kit::settings();
    struct Restore {
        QSettings& s;
        ~Restore()
        {
            s.remove(shell::seat::kSalesCalculator);
            s.remove(shell::seat::kRomaneioCalculator);
        }
    } restore{seat};
    seat.setValue(shell::seat::kSalesCalculator, QString());
    seat.setValue(shell::seat::kRomaneioCalculator, QStringLiteral("true"));
    g.SpeedButton4Click();
    seat.setValue(shell::seat::kRomaneioCalculator, QString());
    prompts->expectWarning(kSemCalculadora);
    g.SpeedButton4Click();
}

TEST_F(LifeCycleTest, TheDeliveryTermIsADateWhereTheShopSaysSo)
{
    switches({}, {51});
    TF_Vendas& f = open();
    f.ui->Edit16->setText(QStringLiteral("25122099"));
    f.Edit16Change();
    EXPECT_EQ(f.ui->Edit16->text(), QStringLiteral("25/12/2099"));
    EXPECT_TRUE(f.Edit16Exit());
    f.ui->Edit16->setText(QStringLiteral("01/01/2001"));
    prompts->expectInformation(QStringLiteral("Prazo de Entrega Invalido"));
    EXPECT_FALSE(f.Edit16Exit());
}

TEST_F(LifeCycleTest, TheMenuOpensTheFormByItsName)
{
    sales::registerForms();
    forms->expect("TF_Vendas", [](QDialog& f) {
        EXPECT_EQ(static_cast<QDialog*>(F_Vendas.get()), &f);
        EXPECT_EQ(F_Vendas->windowTitle(), QStringLiteral("Manutenção de Vendas/Orçamento"));
        EXPECT_EQ(F_Vendas->ui->Label92->text(), QStringLiteral("00007 - MARIA"));
        f.reject();
    });
    shell::openForm(QStringLiteral("TF_Vendas"), nullptr);
    EXPECT_FALSE(F_Vendas);
}

// "Cadastro de Serviços" opens the service groups' register for a seller
// who may see them, without leaving the document; a consult-only seller
// finds it off.
TEST_F(LifeCycleTest, TheServiceRegisterOpensFromTheSalesMenuByItsRight)
{
    shell::registerForm(QStringLiteral("TF_Servico"), shell::LaunchStyle::Modal, [](QWidget* owner) {
        auto d = std::make_unique<QDialog>(owner);
        d->setObjectName(QStringLiteral("TF_Servico"));
        return kit::ui::execAndRelease(std::move(d));
    });
    struct Unregister {
        ~Unregister() { shell::unregisterForm(QStringLiteral("TF_Servico")); }
    } unregister;
    QString consultOnly = allRights();
    consultOnly[183] = u'S';
    const struct {
        const char* name;
        QString libera;
        bool enabled, opens;
    } rows[] = {
        {"right 27", allRights(), true, true},
        {"without 27", rightsWithout({27}), true, false},
        {"consult only", consultOnly, false, false},
    };
    for (const auto& r : rows) {
        SCOPED_TRACE(r.name);
        ctx.libera = r.libera;
        form.reset();
        TF_Vendas& f = open();
        QAction* a = f.item(QStringLiteral("CadastrodeServios1"));
        EXPECT_EQ(a->isEnabled(), r.enabled);
        if (!r.enabled)
            continue;
        if (r.opens)
            forms->expect("TF_Servico", QDialog::Accepted);
        else
            prompts->expectInformation(QStringLiteral("Usuário Não Autorizado..., Acesso Negado..."));
        a->trigger();
    }
}

TEST(SalesDocumentHelpers, MascaraLaysDigitsOverTheMask)
{
    const QString mask = QStringLiteral("99/99/9999");
    EXPECT_EQ(Mascara(QStringLiteral("25122024"), mask), QStringLiteral("25/12/2024"));
    EXPECT_EQ(Mascara(QStringLiteral("251"), mask), QStringLiteral("25/1"));
    EXPECT_EQ(Mascara(QStringLiteral("25/12/2024"), mask), QStringLiteral("25/12/2024"));
    EXPECT_EQ(Mascara(QStringLiteral("25/12/2x024"), mask), QStringLiteral("25/12/2024"));
}

// Two users editing on two seats: leaving the form on one takes only that
// user's scratch rows.
class SalesFormTwoSeats : public LifeCycleTest {};

TEST_F(SalesFormTwoSeats, LeavingTakesOnlyTheUsersScratchRows)
{
    for (int user : {7, 8}) {
        scratchRow(user, QStringLiteral("CUBA INOX"));
        insert("X_PARCETEMP", {{"COD1", user}, {"USUARIO", user}, {"PARCELA", "01"}, {"VALOR", 100}});
        insert("X_AMBIENTE", {{"COD1", user}, {"USUARIO", user}, {"NOME", "SALA"}});
        insert("X_MOVITEMP1", {{"COD1", user}, {"USUARIO", user}});
        insert("X_MOVITEMP2", {{"COD1", user}, {"USUARIO", user}});
        insert("X_MOVITEMP3", {{"COD1", user}, {"USUARIO", user}});
    }
    std::unique_ptr<kit::db::Database> seat2 = openAnother();
    registers::Context jose = ctx;
    jose.db = seat2.get();
    jose.userCode = QStringLiteral("00008");
    jose.userName = QStringLiteral("JOSE");
    TF_Vendas& maria = open();
    auto other = std::make_unique<TF_Vendas>(nullptr, jose);
    other->show();
    // The two numbers a seat takes for its rows are never the same.
    EXPECT_NE(AutoIncremento(db(), QStringLiteral("GEN_X_MOVITEMP_ID")),
              AutoIncremento(*seat2, QStringLiteral("GEN_X_MOVITEMP_ID")));
    maria.close();
    for (const char* table : {"X_MOVITEMP", "X_MOVITEMP1", "X_MOVITEMP2", "X_MOVITEMP3", "X_AMBIENTE", "X_PARCETEMP"}) {
        SCOPED_TRACE(table);
        EXPECT_EQ(count(QString::fromLatin1(table), "where USUARIO = 7"), 0);
        EXPECT_EQ(count(QString::fromLatin1(table), "where USUARIO = 8"), 1);
    }
    other.reset();
}

}  // namespace
