// Which items an installation and a user get: the start rules over the
// parameter switches, the service-order model, the street-agenda limit and
// the company's CNPJ; the login rules over the master mark, right 180 and the
// maintenance password.
#include "shell/menu/MenuTable.h"
#include "shell/menu/MenuVariants.h"

#include <gtest/gtest.h>

using namespace shell;
using namespace shell::menu;

namespace {

// Runs the menu rules on a fresh MenuState and compares the visible and enabled flags of named
// items and separators with tables of expectations. A case takes its Installation from plain(), as
// it stands or with a few fields changed, so a differing result points at those fields. The order
// is fixed: MenuState::initial(), then applyStartRules(), then either applyLoginRules() or
// applyFirstAccess(). The Check entries of a case go through verify(), and they name just the
// items the case is about; an item left out of a list is not tested by it.
const QString kAnyFirm = QStringLiteral("11.111.111/0001-11");

// A switch string of `length` "F" with "V" at the given positions.
QString switchesWith(std::initializer_list<int> on, int length)
{
    QString s(length, QLatin1Char('F'));
    // Positions count from 1 and string indexes from 0, so switchesWith({45}, 50) turns on s[44].
    // A position must lie between 1 and `length`, since nothing here extends the string.
    for (int p : on)
        s[p - 1] = QLatin1Char('V');
    return s;
}

// The baseline for the other installations: CONTROLE with 50 positions and CONTROLE1 with 86, all
// "F", and delivery model "1", which the login cases treat as model B. Changing a value here
// shifts the meaning of every case that starts from it.
Installation plain()
{
    return {switchesWith({}, 50), switchesWith({}, 86), QStringLiteral("1"), 0, 0, kAnyFirm};
}

// Differs from plain() in the CNPJ alone, so whatever changes in the menu comes from the firm. The
// text is passed on exactly as written, punctuation included.
Installation firm(const char* cnpj)
{
    Installation i = plain();
    i.cnpj = QString::fromLatin1(cnpj);
    return i;
}

// Shown and Hidden read isVisible(), Enabled and Disabled read isEnabled(). The two flags are
// independent: an item can be expected Hidden and Enabled at once, as "Eventuais1" is after a
// login.
enum Expect { Shown, Hidden, Enabled, Disabled };

struct Check {
    QString name;
    Expect expect;
};

// Uses EXPECT rather than ASSERT, so one wrong item does not keep the rest of the list from being
// checked. The trace adds the item's name to a failure, which would otherwise report only a true
// or false. The same name may appear twice, once for each flag.
void verify(const MenuState& s, const QVector<Check>& checks)
{
    for (const Check& c : checks) {
        SCOPED_TRACE(c.name.toStdString());
        switch (c.expect) {
        case Shown: EXPECT_TRUE(s.isVisible(c.name)); break;
        case Hidden: EXPECT_FALSE(s.isVisible(c.name)); break;
        case Enabled: EXPECT_TRUE(s.isEnabled(c.name)); break;
        case Disabled: EXPECT_FALSE(s.isEnabled(c.name)); break;
        }
    }
}

// Separators have no name of their own and are addressed through the item below them. `n` tells
// them apart when an item has more than one above it; the first is 0.
QString sep(const char* item, int n = 0)
{
    return separatorAbove(QString::fromLatin1(item), n);
}

// Pins the state the other tests start from. Several items are listed twice because hiding and
// disabling are separate: "menCompras" is both, while "menSisAtualizacao" is on view but disabled.
TEST(MenuVariants, BeforeAnyRuleOnlySystemAndExitRespond)
{
    const MenuState s = MenuState::initial();
    verify(s, {
                  {"Cadastros", Disabled},
                  {"RotinaDiaria1", Disabled},
                  {"menColocacao", Disabled},
                  {"Relatrios1", Disabled},
                  {"Financeiro1", Disabled},
                  {"Utilitrios1", Disabled},
                  {"CadastrodeUsurios1", Disabled},
                  {"menCompras", Hidden},
                  {"menCompras", Disabled},
                  {"menRecursosHumanos", Hidden},
                  {"Eventuais1", Hidden},
                  {"Eventuais1", Disabled},
                  {"ArquivodeLOG1", Hidden},
                  {"menSistema", Shown},
                  {"menSistema", Enabled},
                  {"Sair1", Enabled},
                  {"SpeedButton1", Disabled},
                  {"SpeedButton2", Disabled},
                  {"SpeedButton3", Disabled},
                  {"SpeedButton5", Disabled},
                  {"SpeedButton6", Disabled},
                  {"btnDashboard", Enabled},
                  {"BitBtn1", Enabled},
                  {"SpeedButton4", Enabled},
                  {"btnModoSuporte", Enabled},
                  {"menSisAtualizacao", Shown},
                  {"menSisAtualizacao", Disabled},
                  // separators as the menu was drawn: "(line) line" above RT/Comissões
                  {sep("LanamentodeRTComisses1"), Shown},
                  {sep("LanamentodeRTComisses1", 1), Hidden},
                  {sep("CadastrodeAcabamento1"), Hidden},
                  {sep("CadastrodeAcabamento1", 1), Shown},
                  {separatorAtEnd(QStringLiteral("RotinaDiaria1")), Hidden},
                  {separatorAtEnd(QStringLiteral("Lanamentos1")), Shown},
              });
}

// `what` is put in the trace, so a failure names the installation as well as the item.
struct StartCase {
    const char* what;
    Installation inst;
    QVector<Check> checks;
};

// Applies the start rules alone, with no user involved. The first two cases list largely the same
// items with opposite expectations, which shows that the switches move them both ways.
TEST(MenuVariants, StartRulesFollowTheInstallation)
{
    // Only the positions the checked items depend on are turned on; the others stay "F". The
    // delivery model becomes "0" and the agenda limit 1, because some of the items follow those
    // values and not a switch.
    Installation allOn = plain();
    allOn.controle = switchesWith({45}, 50);
    allOn.controle1 = switchesWith({21, 42, 44, 66, 75, 81, 83}, 86);
    allOn.entrega = QStringLiteral("0");
    allOn.limMedr = 1;

    // Every position that exists is on, but the string ends at 81, so position 83 cannot be read.
    // The payables then come out as with every switch on, while the suppliers come out as with
    // every switch off.
    Installation shortSwitches = plain();
    shortSwitches.controle1 = QString(81, QLatin1Char('V'));

    // The firm cases use made-up CNPJs and check neighbouring items too, so a rule meant for one
    // firm that also caught another would fail. The last case has the same digits as firm 29
    // without dots, slash and dash, and gets none of its items: the punctuated text is what has to
    // match.
    const StartCase cases[] = {
        {"every switch off",
         plain(),
         {{"ExportarExcel1", Shown},
          {sep("ExportarExcel1"), Shown},
          {"LanamentodeRTComisses1", Hidden},
          {sep("LanamentodeRTComisses1"), Hidden},
          {"AlterarLanamentosdeCaixa1", Hidden},
          {sep("AlterarLanamentosdeCaixa1"), Hidden},
          {"LanamentodeColocaoAtravsdasOrdensdeEntrega1", Hidden},
          {"LanamentodeColocaoAtravsdoPedido1", Shown},
          {"A1", Hidden},
          {sep("A1"), Hidden},
          {"a2", Hidden},
          {"r1", Hidden},
          {"OrdemdeEntrega1", Hidden},
          {sep("NF1"), Hidden},
          {"Modulos1", Hidden},
          {sep("Modulos1"), Hidden},
          {"Localidades1", Hidden},
          {sep("Localidades1"), Hidden},
          {"AberturaFechamentodeCaixa1", Hidden},
          {sep("BaixadeContasaPagar1"), Hidden},
          {"LanamentosdeContasaPagar1", Hidden},
          {"BaixadeContasaPagar1", Hidden},
          {"menFinLanContasPagar", Shown},
          {"Fornecedores1", Hidden},
          {"menCadastrosFornecedores", Shown},
          {"abeladeMajorao1", Hidden},
          {"ransferencia1", Hidden},
          {"ransportador1", Hidden},
          {"SpeedButton1", Disabled}}},
        {"every switch on, initial service-order model, street agenda",
         allOn,
         {{"AlterarLanamentosdeCaixa1", Shown},
          {sep("AlterarLanamentosdeCaixa1"), Shown},
          {"LanamentodeColocaoAtravsdasOrdensdeEntrega1", Shown},
          {"LanamentodeColocaoAtravsdoPedido1", Hidden},
          {"A1", Shown},
          {sep("A1"), Shown},
          {"a2", Shown},
          {"r1", Shown},
          {"OrdemdeEntrega1", Shown},
          {sep("NF1"), Shown},
          {"Modulos1", Shown},
          {sep("Modulos1"), Shown},
          {"Localidades1", Shown},
          {sep("Localidades1"), Shown},
          {"AberturaFechamentodeCaixa1", Shown},
          {sep("BaixadeContasaPagar1"), Shown},
          {"LanamentosdeContasaPagar1", Shown},
          {"BaixadeContasaPagar1", Shown},
          {"menFinLanContasPagar", Hidden},
          {"Fornecedores1", Shown},
          {"menCadastrosFornecedores", Hidden}}},
        {"CONTROLE1 shorter than 83 offers the newer payables and suppliers",
         shortSwitches,
         {{"LanamentosdeContasaPagar1", Shown},
          {"menFinLanContasPagar", Hidden},
          {"Fornecedores1", Hidden},
          {"menCadastrosFornecedores", Shown}}},
        {"firm 29",
         firm("90.000.029/0001-29"),
         {{"LanamentodeRTComisses1", Shown},
          {sep("LanamentodeRTComisses1"), Shown},
          {sep("LanamentodeRTComisses1", 1), Hidden},
          {"abeladeMajorao1", Shown},
          {"ransferencia1", Hidden}}},
        {"firm 21", firm("90.000.021/0001-21"), {{"LanamentodeRTComisses1", Shown}, {"abeladeMajorao1", Hidden}}},
        {"firm 01", firm("90.000.001/0001-01"), {{"LanamentodeRTComisses1", Hidden}, {"abeladeMajorao1", Shown}}},
        {"firm 19", firm("90.000.019/0001-19"), {{"ransferencia1", Shown}, {"ransportador1", Hidden}}},
        {"firm 14", firm("90.000.014/0001-14"), {{"ransportador1", Shown}, {"ransferencia1", Hidden}}},
        {"a CNPJ without punctuation is no firm",
         firm("90000029000129"),
         {{"LanamentodeRTComisses1", Hidden}, {"abeladeMajorao1", Hidden}}},
    };
    for (const StartCase& c : cases) {
        SCOPED_TRACE(c.what);
        // A new state for each case, because the rules change it in place and items shown for one
        // installation would carry over into the next.
        MenuState s = MenuState::initial();
        applyStartRules(s, c.inst);
        verify(s, c.checks);
    }
}

// Adds the user to what StartCase holds, as the login rules look at the installation and the user
// together.
struct LoginCase {
    const char* what;
    Installation inst;
    LoginUser user;
    QVector<Check> checks;
};

// Each case runs the start rules before the login rules, so the expectations describe the menu
// after both.
TEST(MenuVariants, LoginRulesFollowTheUser)
{
    // One letter per right, 198 in all, with "N" for not granted. The master mark is a separate
    // argument of Rights, so a master user can be built here with no single right granted.
    const QString none(198, QLatin1Char('N'));
    QString with180 = none;
    // Right 180 sits at index 179, again because rights count from 1.
    with180[179] = QLatin1Char('S');
    const LoginUser clerk{Rights(none, QStringLiteral("N")), false};
    const LoginUser master{Rights(none, QStringLiteral("S")), false};
    const LoginUser maintenance{Rights(none, QStringLiteral("N")), true};
    // Has right 180 but no master mark, which separates the two ways to the accounting report:
    // this user gets the report, yet the log menu stays hidden.
    const LoginUser reports{Rights(with180, QStringLiteral("N")), false};

    Installation modelA = plain();
    modelA.entrega = QStringLiteral("3");
    // Keeps delivery model "1" from plain() and adds position 41 of CONTROLE, so the only
    // difference from the "model B without position 41" case is that switch.
    Installation modelBOlder = plain();
    modelBOlder.controle = switchesWith({41}, 50);
    Installation manualCommissions = plain();
    // Position 35 belongs to CONTROLE1, the 86-letter string, unlike position 41 above, which is
    // in CONTROLE.
    manualCommissions.controle1 = switchesWith({35}, 86);

    // Order matters for the first two entries: firm19Clerk changes them by index. "QG1" is
    // expected Hidden even for maintenance, although the separator above it is shown.
    const QVector<Check> maintenanceItems = {
        {"CorreodeSaldos2", Shown},
        {sep("CorreodeSaldos2"), Shown},
        {"ExclusodeOramentoPedidos1", Shown},
        {sep("ExclusodeOramentoPedidos1"), Shown},
        {"CorreodoArquivodeProduo1", Shown},
        {sep("QG1"), Shown},
        {"QG1", Hidden},
        {"ExportarExcel1", Shown},
        {sep("ExportarExcel1"), Shown},
        {"CorreodeVendedornoArquivodeMovimento1", Shown},
        {"CorreodeComisses1", Shown},
        {"rocadeColocadoresnaTabeladeColocao1", Shown},
        {sep("rocadeColocadoresnaTabeladeColocao1"), Shown},
        {"AjustedeContasaPagarcomPlanodeContas1", Shown},
        {sep("AjustedeContasaPagarcomPlanodeContas1"), Shown},
        {"MarcarItensdoPedidoqueForamGeradosOS1", Shown},
        {sep("MarcarItensdoPedidoqueForamGeradosOS1"), Shown},
        {"Conferir1", Shown},
        {sep("Conferir1"), Shown},
        {"CorrigirDATAdosItensdoPedido1", Shown},
        {sep("CorrigirDATAdosItensdoPedido1"), Shown},
    };
    // Turns the maintenance list into its opposite for an ordinary user. "ExportarExcel1" and
    // "QG1" are left out because they do not flip with the password: the start rules already show
    // the first, and the second is hidden for maintenance as well. The comparison is on the whole
    // name, so the separators of both stay in the list and are expected Hidden.
    QVector<Check> noMaintenance;
    for (Check c : maintenanceItems)
        if (c.name != QLatin1String("ExportarExcel1") && c.name != QLatin1String("QG1"))
            noMaintenance.append({c.name, Hidden});

    // A copy, so the two changes below leave noMaintenance as it is for the plain clerk's case.
    QVector<Check> firm19Clerk = noMaintenance;
    firm19Clerk[0].expect = Shown;  // "Correção de Saldos"
    firm19Clerk[1].expect = Shown;  // and its separator

    // The last two cases use different users on purpose: a clerk sees the manual commissions when
    // the switch is on, and a master does not when it is off, so the switch decides and not the
    // master mark.
    const LoginCase cases[] = {
        {"the maintenance password shows the maintenance items for any firm", plain(), maintenance, maintenanceItems},
        {"any other user sees none of them", plain(), clerk, noMaintenance},
        {"firm 19 sees \"Correção de Saldos\"", firm("90.000.019/0001-19"), clerk, firm19Clerk},
        {"menus and buttons open for everybody",
         plain(),
         clerk,
         {{"Cadastros", Enabled},
          {"RotinaDiaria1", Enabled},
          {"menColocacao", Enabled},
          {"Relatrios1", Enabled},
          {"Financeiro1", Enabled},
          {"Utilitrios1", Enabled},
          {"Eventuais1", Enabled},
          {"Eventuais1", Hidden},
          {"menCompras", Disabled},
          {"SpeedButton1", Enabled},
          {"SpeedButton2", Enabled},
          {"SpeedButton3", Enabled},
          {"SpeedButton5", Enabled},
          {"SpeedButton6", Enabled},
          {"BitBtn1", Enabled},
          {"ArquivodeLOG1", Hidden},
          {"CadastrodeUsurios1", Disabled},
          {"RelatriodeSaidaContbil1", Hidden},
          {sep("RelatriodeSaidaContbil1"), Hidden}}},
        {"a master user gets the log menu, the user register and the accounting report",
         plain(),
         master,
         {{"ArquivodeLOG1", Shown},
          {"CadastrodeUsurios1", Enabled},
          {"RelatriodeSaidaContbil1", Shown},
          {sep("RelatriodeSaidaContbil1"), Shown}}},
        {"right 180 gets the accounting report",
         plain(),
         reports,
         {{"RelatriodeSaidaContbil1", Shown}, {sep("RelatriodeSaidaContbil1"), Shown}, {"ArquivodeLOG1", Hidden}}},
        {"model A: the older orders, not the service order",
         modelA,
         clerk,
         {{"OrdemdeProduoModeloInicial1", Shown},
          {"OrdemdeEntregaModeloInicial1", Shown},
          {"OrdemdeProduoServio1", Hidden}}},
        {"model B without position 41: no older orders",
         plain(),
         clerk,
         {{"OrdemdeProduoModeloInicial1", Hidden},
          {"OrdemdeEntregaModeloInicial1", Hidden},
          {"OrdemdeProduoServio1", Shown},
          {"OrdemdeEntrega1", Hidden}}},
        {"model B with position 41: both",
         modelBOlder,
         clerk,
         {{"OrdemdeProduoModeloInicial1", Shown},
          {"OrdemdeEntregaModeloInicial1", Shown},
          {"OrdemdeProduoServio1", Shown}}},
        {"manual commissions", manualCommissions, clerk, {{"ControleManualdeComisseseRTs1", Shown}}},
        {"no manual commissions", plain(), master, {{"ControleManualdeComisseseRTs1", Hidden}}},
    };
    for (const LoginCase& c : cases) {
        SCOPED_TRACE(c.what);
        MenuState s = MenuState::initial();
        // The login rules work on the state the start rules leave, so this call has to come first.
        applyStartRules(s, c.inst);
        applyLoginRules(s, c.inst, c.user);
        verify(s, c.checks);
    }
}

// Uses applyFirstAccess() in place of the login rules. The other menus and the button must still
// be disabled as in the initial state, with "CadastrodeUsurios1" as the one that changes.
TEST(MenuVariants, FirstAccessOpensOnlyTheUserRegister)
{
    MenuState s = MenuState::initial();
    applyStartRules(s, plain());
    applyFirstAccess(s);
    verify(s, {{"CadastrodeUsurios1", Enabled},
               {"Cadastros", Disabled},
               {"Utilitrios1", Disabled},
               {"Financeiro1", Disabled},
               {"SpeedButton1", Disabled},
               {"ArquivodeLOG1", Hidden}});
}

}  // namespace
