#include "shell/menu/MenuVariants.h"

#include "shell/Switches.h"
#include "shell/menu/MenuTable.h"

namespace shell::menu {

namespace {

bool cnpjIs(const Installation& inst, std::initializer_list<const char*> firms)
{
    for (const char* f : firms)
        if (inst.cnpj == QLatin1String(f))
            return true;
    return false;
}

}  // namespace

void applyStartRules(MenuState& s, const Installation& inst)
{
    s.setEnabled(QStringLiteral("SpeedButton1"), false);

    // S1
    s.setVisibleWithSeparator(QStringLiteral("ExportarExcel1"), true);
    // S2 (the separator named is the visible one, next to the item)
    s.setVisibleWithSeparator(QStringLiteral("LanamentodeRTComisses1"),
                              cnpjIs(inst, {"90.000.029/0001-29", "90.000.021/0001-21"}));
    // S3
    s.setVisibleWithSeparator(QStringLiteral("AlterarLanamentosdeCaixa1"), switchOn(inst.controle1, 42));
    // S4
    const bool byDeliveryOrders = switchOn(inst.controle1, 66);
    s.setVisible(QStringLiteral("LanamentodeColocaoAtravsdasOrdensdeEntrega1"), byDeliveryOrders);
    s.setVisible(QStringLiteral("LanamentodeColocaoAtravsdoPedido1"), !byDeliveryOrders);
    // S5
    s.setVisibleWithSeparator(QStringLiteral("A1"), switchOn(inst.controle1, 75));
    // S6
    s.setVisible(QStringLiteral("a2"), inst.limMedr > 0);
    s.setVisible(QStringLiteral("r1"), inst.limMedr > 0);
    // S7: "Ordem de Entrega" and the line between "Ordem de Produção(Serviço)"
    // and "Andamento de O.S."
    const bool initialModel = inst.entrega == QLatin1String("0");
    s.setVisible(QStringLiteral("OrdemdeEntrega1"), initialModel);
    s.setVisible(separatorAbove(QStringLiteral("NF1")), initialModel);
    // S8
    s.setVisibleWithSeparator(QStringLiteral("Modulos1"), switchOn(inst.controle, 45));
    // S9
    s.setVisibleWithSeparator(QStringLiteral("Localidades1"), switchOn(inst.controle1, 21));
    // S10: the sub-menu and the line below it (above "Pagamentos")
    const bool cashDay = switchOn(inst.controle1, 44);
    s.setVisible(QStringLiteral("AberturaFechamentodeCaixa1"), cashDay);
    s.setVisible(separatorAbove(QStringLiteral("BaixadeContasaPagar1")), cashDay);
    // S11: older payables forms, or the newer one
    const bool olderPayables = switchOn(inst.controle1, 81);
    s.setVisible(QStringLiteral("LanamentosdeContasaPagar1"), olderPayables);
    s.setVisible(QStringLiteral("BaixadeContasaPagar1"), olderPayables);
    s.setVisible(QStringLiteral("menFinLanContasPagar"), !olderPayables);
    // S12: older supplier register, or the newer one
    const bool olderSuppliers = switchOn(inst.controle1, 83);
    s.setVisible(QStringLiteral("Fornecedores1"), olderSuppliers);
    s.setVisible(QStringLiteral("menCadastrosFornecedores"), !olderSuppliers);
    // S13 to S15: features made for particular firms
    s.setVisible(QStringLiteral("abeladeMajorao1"), cnpjIs(inst, {"90.000.029/0001-29", "90.000.001/0001-01"}));
    s.setVisible(QStringLiteral("ransferencia1"), cnpjIs(inst, {"90.000.019/0001-19"}));
    s.setVisible(QStringLiteral("ransportador1"), cnpjIs(inst, {"90.000.014/0001-14"}));
}

void applyLoginRules(MenuState& s, const Installation& inst, const LoginUser& user)
{
    const bool master = user.rights.isMaster();

    // L1: maintenance items of "Utilitários"
    const bool m = user.maintenancePassword;
    s.setVisibleWithSeparator(QStringLiteral("CorreodeSaldos2"), m || cnpjIs(inst, {"90.000.019/0001-19"}));
    s.setVisibleWithSeparator(QStringLiteral("ExclusodeOramentoPedidos1"), m);
    s.setVisible(QStringLiteral("CorreodoArquivodeProduo1"), m);
    s.setVisible(separatorAbove(QStringLiteral("QG1")), m);
    s.setVisible(separatorAbove(QStringLiteral("ExportarExcel1")), m);
    s.setVisible(QStringLiteral("CorreodeVendedornoArquivodeMovimento1"), m);
    s.setVisible(QStringLiteral("CorreodeComisses1"), m);
    for (const char* item : {"rocadeColocadoresnaTabeladeColocao1", "AjustedeContasaPagarcomPlanodeContas1",
                             "MarcarItensdoPedidoqueForamGeradosOS1", "Conferir1", "CorrigirDATAdosItensdoPedido1"})
        s.setVisibleWithSeparator(QString::fromUtf8(item), m);

    // L2 ("Manutenção do Sistema" is enabled but stays hidden)
    for (const char* menu :
         {"Cadastros", "RotinaDiaria1", "menColocacao", "Relatrios1", "Financeiro1", "Utilitrios1", "Eventuais1"})
        s.setEnabled(QString::fromUtf8(menu), true);

    // L3
    for (const char* button : {"SpeedButton1", "SpeedButton2", "SpeedButton3", "SpeedButton5", "SpeedButton6"})
        s.setEnabled(QString::fromUtf8(button), true);

    // L4: the log menu and the user register are for master users
    s.setVisible(QStringLiteral("ArquivodeLOG1"), master);
    if (master)
        s.setEnabled(QStringLiteral("CadastrodeUsurios1"), true);

    // L5
    s.setVisibleWithSeparator(QStringLiteral("RelatriodeSaidaContbil1"), user.rights.grantedOrMaster(180));

    // L6: service-order models
    if (inst.entrega == QLatin1String("3")) {
        s.setVisible(QStringLiteral("OrdemdeProduoModeloInicial1"), true);
        s.setVisible(QStringLiteral("OrdemdeEntregaModeloInicial1"), true);
        s.setVisible(QStringLiteral("OrdemdeProduoServio1"), false);
    } else {
        const bool older = switchOn(inst.controle, 41);
        s.setVisible(QStringLiteral("OrdemdeProduoModeloInicial1"), older);
        s.setVisible(QStringLiteral("OrdemdeEntregaModeloInicial1"), older);
    }

    // L7
    s.setVisible(QStringLiteral("ControleManualdeComisseseRTs1"), switchOn(inst.controle1, 35));

    // L8
    s.setEnabled(QStringLiteral("BitBtn1"), true);
}

void applyFirstAccess(MenuState& s)
{
    s.setEnabled(QStringLiteral("CadastrodeUsurios1"), true);
}

}  // namespace shell::menu
