#include "finance/costcentres/CentreChoice.h"
#include "finance/costcentres/CentreChoiceForm.h"
#include "finance/costcentres/CostCentres.h"
#include "finance/payablesc/PagarActions.h"
#include "finance/payablesc/PagarEntrada.h"
#include "finance/payablesc/PagarSearch.h"
#include "finance/payablesc/untPagarDados.h"
#include "finance/payablesc/untPagarDadosAdd.h"
#include "finance/payablesc/untPesqPlanoContas.h"

#include <QApplication>
#include <QKeyEvent>
#include <QLabel>
#include <chrono>
#include <memory>
#include <thread>
#include "kit/db/Query.h"
#include "kit/db/RowChanged.h"
#include "kit/db/Transaction.h"
#include "kit/ui/CommitOrTell.h"
#include "kit/ui/DateEdit.h"
#include "shell/routines/SearchChoices.h"

#include "ui_untPagarDados.h"
#include "ui_untPagarDadosAdd.h"
#include "ui_untPesqPlanoContas.h"

#include "../PayablesFixture.h"

namespace finance::payablesc {
namespace {

class PagarEntradaTest : public financetest::PayablesTest {
protected:
    void SetUp() override
    {
        PayablesTest::SetUp();
        supplier(10, "ACME");
        expense(1, "5010", "ALUGUEL");
        previousSupplier = shell::registerSupplierSearch([this] { return supplierChoice; });
        previousAccount =
            shell::registerAccountSearch([this] { return finance::payablesc::pesquisaPlanoContas(db()); });
    }
    void TearDown() override
    {
        shell::registerSupplierSearch(previousSupplier);
        shell::registerAccountSearch(previousAccount);
        PayablesTest::TearDown();
    }
    NovaConta conta(const QDate& first, int n, const QString& valor = "100,00")
    {
        NovaConta c;
        c.documento = "NF9";
        c.codFornecedor = 10;
        c.nomeFornecedor = "ACME";
        c.plcon = "5010";
        c.planoDescricao = "ALUGUEL";
        c.parcelas = n;
        c.vencimento = first;
        c.valor = Money::parse(valor).value();
        c.hoje = QDate(2024, 1, 10);
        return c;
    }
    QList<QDate> dues()
    {
        QList<QDate> out;
        for (const QVariant& v : column("select PRED as V from CONTASP order by NSEQ"))
            out << v.toDate();
        return out;
    }
    QVariantList column(const QString& sql)
    {
        QVariantList out;
        kit::db::Transaction tr(db());
        kit::db::Query q(tr, sql);
        for (q.open(); !q.eof(); q.next())
            out << q.value(QStringLiteral("V"));
        return out;
    }
    std::optional<shell::SupplierChoice> supplierChoice;
    shell::SupplierSearch previousSupplier;
    shell::AccountSearch previousAccount;
    testsupport::ScriptedModalsGuard forms;
};

TEST_F(PagarEntradaTest, DueDatesKeepTheDayLoweredToTheMonthsLast)
{
    struct Case {
        QDate first;
        int n;
        QList<QDate> due;
    };
    const Case cases[] = {
        {{2024, 1, 31}, 3, {{2024, 1, 31}, {2024, 2, 28}, {2024, 3, 31}}},
        {{2024, 1, 30}, 2, {{2024, 1, 30}, {2024, 2, 28}}},
        {{2024, 12, 15}, 2, {{2024, 12, 15}, {2025, 1, 15}}},
    };
    for (const Case& c : cases) {
        exec("delete from CONTASP");
        kit::db::Transaction tr(db());
        gravarEntrada(tr, conta(c.first, c.n), {});
        tr.commit();
        EXPECT_EQ(dues(), c.due) << c.first.toString().toStdString();
    }
}

TEST_F(PagarEntradaTest, EachInstalmentCarriesTheWholeValueItsLabelAndALinkPerCentre)
{
    insert("CENTROCUSTO", {{"CCUCODIGO", 1}, {"CCUDESCRICAO", "LOJA"}, {"CCUNIVEL", 1}});
    insert("CENTROCUSTO", {{"CCUCODIGO", 2}, {"CCUDESCRICAO", "MARMORE"}, {"CCUNIVEL", 2}});
    kit::db::Transaction tr(db());
    const QList<int> keys = gravarEntrada(tr, conta({2024, 3, 10}, 3), {1, 2});
    tr.commit();
    ASSERT_EQ(keys.size(), 3);
    EXPECT_EQ(column("select PARC as V from CONTASP order by NSEQ"), (QVariantList{"1/3", "2/3", "3/3"}));
    EXPECT_EQ(column("select NSEQ as V from CONTASP order by NSEQ"), (QVariantList{1, 2, 3}));
    EXPECT_EQ(count("CONTASP", "NPAR = 3 and PC = '0' and DEBIT = 100 and DATAD is null and PEDIDO is null"), 3);
    EXPECT_EQ(count("PAGARCENTROCUSTO"), 6);
    for (int k : keys)
        EXPECT_EQ(count("PAGARCENTROCUSTO", "PAGCODIGO = :k", {{"k", k}}), 2);
}

TEST_F(PagarEntradaTest, AFailureAtTheThirdInstalmentLeavesNothing)
{
    // the third key is taken already
    const int next = scalar("select gen_id(GEN_CONTASP_ID, 0) from RDB$DATABASE").toInt();
    insert("CONTASP", {{"CODIGO", next + 3}, {"DEBIT", 1}, {"PC", "0"}});
    kit::db::Transaction tr(db());
    EXPECT_ANY_THROW(gravarEntrada(tr, conta({2024, 3, 10}, 3), {}));
    tr.rollback();
    EXPECT_EQ(count("CONTASP"), 1);
}

TEST_F(PagarEntradaTest, RefusalsComeInTheDialogsOrder)
{
    NovaConta c = conta({2024, 3, 10}, 1);
    const std::pair<std::function<void(NovaConta&)>, QString> steps[] = {
        {[](NovaConta& x) { x.codFornecedor = 0; }, kFornecedorObrigatorio},
        {[](NovaConta& x) { x.codFornecedor = 10, x.plcon.clear(); }, kPlanoObrigatorio},
        {[](NovaConta& x) { x.plcon = "5010", x.valor = Money(); }, kValorMaiorZero},
        {[](NovaConta& x) { x.valor = 50, x.parcelas = 0; }, kParcelasMinimo},
        {[](NovaConta& x) { x.parcelas = 1, x.competencia = "3/2024"; }, kCompetenciaFormato},
        {[](NovaConta& x) { x.competencia = "03/2024"; }, QString()},
    };
    for (const auto& [change, text] : steps) {
        change(c);
        EXPECT_EQ(recusaEntrada(c).texto, text);
    }
}

TEST_F(PagarEntradaTest, DialogSavesWithTheChosenSupplierAccountAndCentresAndForgetsThem)
{
    insert("CENTROCUSTO", {{"CCUCODIGO", 1}, {"CCUDESCRICAO", "LOJA"}, {"CCUNIVEL", 1}});
    TfrmPagarDadosAdd form(ctx, QDate(2024, 1, 10));
    form.FormShow();

    // closed without a choice: "Fornecedor" stays as it was
    form.btnFornecedorPesqClick();
    EXPECT_EQ(form.ui->txtNomeFornecedor->text(), "---");
    prompts->expectWarning(kFornecedorObrigatorio);
    form.btnSalvarClick();

    supplierChoice = shell::SupplierChoice{10, "ACME"};
    form.btnFornecedorPesqClick();
    forms->expect("frmPesqPlanoContas", [](QDialog& d) {
        auto& f = static_cast<TfrmPesqPlanoContas&>(d);
        f.FormShow();
        f.ui->edtDescricao->setText("ALUG");
        f.btnPesquisarClick();
        f.btnSelecionarClick();
    });
    form.btnPlanoContasPesqClick();
    EXPECT_EQ(form.ui->edtPlanoContas->text(), "5010");
    forms->expect("frmCentroCustoSelecao", [](QDialog& d) {
        auto& f = static_cast<finance::costcentres::CentreChoiceForm&>(d);
        f.gridCentroCustoDblClick();
        f.accept();
    });
    form.btnCentroCustoClick();
    EXPECT_EQ(form.qrTempCentroCusto.recordCount(), 1);

    // "Pedido" takes digits only
    for (const QChar ch : QStringLiteral("12a3")) {
        QKeyEvent press(QEvent::KeyPress, ch.isDigit() ? Qt::Key_0 + ch.digitValue() : Qt::Key_A, Qt::NoModifier, ch);
        QApplication::sendEvent(form.ui->edtPedido, &press);
    }
    EXPECT_EQ(form.ui->edtPedido->text(), "123");
    form.ui->edtValor->setText("250,00");
    form.ui->edtParcelas->setValue(2);
    form.ui->edtVencimento->setDate(QDate(2024, 2, 5));
    form.btnSalvarClick();
    EXPECT_EQ(form.written().size(), 2);
    EXPECT_EQ(
        count("CONTASP", "CODFOR = '10' and NOMFOR = 'ACME' and HIST = 'ALUGUEL' and DEBIT = 250 and PEDIDO = 123"), 2);
    EXPECT_EQ(count("PAGARCENTROCUSTO", "CCUCODIGO = 1"), 2);
    EXPECT_EQ(count("TEMPCENTROCUSTO"), 0);
}

TEST_F(PagarEntradaTest, EditChangesAnUnpaidInstalmentAndWritesItsHistory)
{
    const int key = title("100,00");
    insert("CONTASP", {{"CODIGO", 90}, {"CODFOR", "10"}, {"NUMD", "NF1"}, {"NPAR", 2}, {"NSEQ", 2}, {"DEBIT", 100}});
    exec("update CONTASP set NPAR = 2, NSEQ = 1 where CODIGO = :k", {{"k", key}});
    TfrmPagarDados form(ctx, key, true);
    EXPECT_EQ(form.qrPagarParc.recordCount(), 2);
    EXPECT_TRUE(form.ui->edtValor->isEnabled());
    EXPECT_FALSE(form.ui->edtDataLanc->isEnabled());
    form.ui->edtValor->setText("120,00");
    form.ui->edtCompetencia->setText("3/24");
    prompts->expectWarning(kCompetenciaFormato);
    form.btnSalvarClick();
    form.ui->edtCompetencia->setText("03/2024");
    form.btnSalvarClick();
    EXPECT_EQ(money("select DEBIT from CONTASP where CODIGO = :k", {{"k", key}}), Money(120));
    EXPECT_EQ(scalar("select HISTEXTO from HISTORICO").toString(),
              QStringLiteral("Alteração de Conta a Pagar - Número: %1 - Plano de Contas: 5010 - Data: 01/03/2024 - "
                             "Fornecedor: ACME - Vencimento: 10/03/2024 - Parcela: 1/1 - Documento: NF1 - "
                             "Histórico: ALUGUEL - ALUGUEL MARÇO - Valor R$ 120.")
                  .arg(key));
}

// A payment form cleared in "Alterar" leaves the title with none: neither
// its code nor its name, so the list's filter no longer finds it under the
// form. A title stored without a code keeps the name the box cannot show.
TEST_F(PagarEntradaTest, AnEditClearingThePaymentFormLeavesTheTitleWithNone)
{
    insert("TABDESH", {{"CODIGO", 1}, {"DESCRI", "PIX"}});
    const int cleared = title("100,00");
    const int noCode = title("200,00", QDate(2024, 3, 10), "NF2");
    exec("update CONTASP set FORPGTO = 'PIX', COD_FPGTO = 1 where CODIGO = :k", {{"k", cleared}});
    exec("update CONTASP set FORPGTO = 'PIX' where CODIGO = :k", {{"k", noCode}});
    {
        TfrmPagarDados form(ctx, cleared, true);
        ASSERT_EQ(form.ui->edtFormaPgto->currentText(), "PIX");
        form.ui->edtFormaPgto->setCurrentIndex(0);
        form.btnSalvarClick();
    }
    EXPECT_TRUE(col("CONTASP", "COD_FPGTO", cleared).isNull());
    EXPECT_TRUE(col("CONTASP", "FORPGTO", cleared).isNull());
    {
        TfrmPagarDados form(ctx, noCode, true);
        form.ui->edtValor->setText("210,00");
        form.btnSalvarClick();
    }
    EXPECT_EQ(money("select DEBIT from CONTASP where CODIGO = :k", {{"k", noCode}}), Money(210));
    EXPECT_EQ(col("CONTASP", "FORPGTO", noCode), "PIX");

    PagarSearch s;
    s.dataIni = QDate(2024, 1, 1);
    s.dataFim = QDate(2024, 12, 31);
    s.codFormaPgto = 1;
    s.formaPgto = "PIX";
    const PagarStatement st = pagarStatement(s);
    QList<int> found;
    kit::db::Transaction tr(db(), kit::db::EndAction::Rollback);
    kit::db::Query q(tr, st.sql);
    for (auto it = st.params.cbegin(); it != st.params.cend(); ++it)
        q.bind(it.key(), it.value());
    for (q.open(); !q.eof(); q.next())
        found << q.field(QStringLiteral("CODIGO")).asInt();
    EXPECT_EQ(found, QList<int>{noCode});
}

TEST_F(PagarEntradaTest, EditRefusesAValueNotAboveZeroAndKeepsWhatWasTyped)
{
    const int key = title("100,00");
    TfrmPagarDados form(ctx, key, true);
    form.ui->edtDocumento->setText("NF7");
    for (const char* typed : {"0,00", "-50,00"}) {
        SCOPED_TRACE(typed);
        form.ui->edtValor->setText(typed);
        prompts->expectWarning(kValorMaiorZero);
        form.btnSalvarClick();
        EXPECT_EQ(form.ui->edtDocumento->text(), "NF7");
        EXPECT_EQ(money("select DEBIT from CONTASP where CODIGO = :k", {{"k", key}}), Money(100));
    }
    EXPECT_EQ(count("HISTORICO"), 0);
}

// A date of the alteration typed over with no date, or emptied, is refused
// as the entry dialog refuses it: told, the dialog kept open as typed, the
// instalment as stored (the stored date was put in its place and the save
// reported done).
TEST_F(PagarEntradaTest, EditRefusesADateThatIsNoDate)
{
    controle1On({80});
    ctx.controle1 = scalar("select CONTROLE1 from PARAM").toString();
    const int key = title("100,00");
    const struct {
        const char* box;
        const char* typed;
    } cases[] = {
        {"edtVencimento", "31/02/2025"},
        {"edtVencimento", ""},
        {"edtDataLanc", "31/02/2025"},
        {"edtDataLanc", ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.box) + " " + c.typed);
        TfrmPagarDados form(ctx, key, true);
        auto* box = form.findChild<kit::ui::DateEdit*>(QLatin1String(c.box));
        ASSERT_TRUE(box && box->isEnabled());
        auto* caption = form.findChild<QLabel*>(QStringLiteral("lbl") + QLatin1String(c.box).mid(3));
        ASSERT_TRUE(caption);
        form.ui->edtDocumento->setText("NF7");
        box->setText(QLatin1String(c.typed));
        prompts->expectWarning(costcentres::requiredField(caption->text()));
        form.btnSalvarClick();
        EXPECT_EQ(form.result(), 0);
        EXPECT_EQ(box->text().trimmed(), QString::fromLatin1(c.typed).isEmpty() ? "/  /" : c.typed);
        EXPECT_EQ(scalar("select NUMD || ' ' || DTLAN || ' ' || PRED from CONTASP where CODIGO = :k", {{"k", key}})
                      .toString(),
                  "NF1 2024-03-01 2024-03-10");
    }
    EXPECT_EQ(count("HISTORICO"), 0);
}

// "Emissão" is the one date a payable may go without; a text typed there that
// is no date (saved by "&Salvar"'s key, the box never left) is told in the
// box's own words and the dialog kept as typed, in the alteration (the stored
// date was erased) and in the entry (the instalments were written without it).
TEST_F(PagarEntradaTest, AnEmissionDateThatIsNoDateIsRefusedAnEmptyOneSaved)
{
    const int key = title("100,00");
    exec("update CONTASP set DATAD = '2024-03-05' where CODIGO = :k", {{"k", key}});
    exec("set generator GEN_CONTASP_ID to 100");  // past the stored title
    const char* const typed[] = {"31/02/2024", "99/99/9999", ""};
    for (const char* t : typed) {
        SCOPED_TRACE(t);
        const bool empty = QString::fromLatin1(t).isEmpty();
        {
            TfrmPagarDados form(ctx, key, true);
            form.ui->edtDocumento->setText("NF7");
            form.ui->dbDataEmissao->setText(QLatin1String(t));
            if (!empty)
                prompts->expectWarning(form.ui->dbDataEmissao->refusal());
            form.btnSalvarClick();
            EXPECT_EQ(form.result(), empty ? int(QDialog::Accepted) : 0);
            EXPECT_EQ(scalar("select NUMD || ' ' || coalesce(cast(DATAD as varchar(10)), '-') from CONTASP where "
                             "CODIGO = :k",
                             {{"k", key}})
                          .toString(),
                      empty ? "NF7 -" : "NF1 2024-03-05");
            if (!empty) {
                EXPECT_EQ(form.ui->dbDataEmissao->text().left(8), QString::fromLatin1(t).left(8));
            }
        }
        {
            TfrmPagarDadosAdd form(ctx, QDate(2024, 1, 10));
            form.FormShow();
            supplierChoice = shell::SupplierChoice{10, "ACME"};
            form.btnFornecedorPesqClick();
            form.ui->edtPlanoContas->setText("5010");
            form.ui->edtValor->setText("80,00");
            form.ui->edtDocumento->setText("NF8");
            form.ui->edtDataEmissao->setText(QLatin1String(t));
            if (!empty)
                prompts->expectWarning(form.ui->edtDataEmissao->refusal());
            form.btnSalvarClick();
            EXPECT_EQ(count("CONTASP", "NUMD = 'NF8' and DATAD is null"), empty ? 1 : 0);
            exec("delete from CONTASP where NUMD = 'NF8'");
        }
    }
}

class PagarEntradaTwoSeats : public PagarEntradaTest {};

// The list refused "Alterar" on the row it had read unpaid; another seat paid
// part of it before the dialog opened: the save leaves it as paid.
TEST_F(PagarEntradaTwoSeats, AnInstalmentPaidElsewhereBeforeItsEditIsNotAltered)
{
    const int key = title("100,00");
    auto other = openAnother();
    {
        kit::db::Transaction tr(*other);
        kit::db::execute(tr,
                         "update CONTASP set CREDI = 40, DTPAG = '2024-03-12', CONTA = 'CX', PC = '0' "
                         "where CODIGO = :k",
                         {{"k", key}});
        tr.commit();
    }
    TfrmPagarDados form(ctx, key, true);
    form.ui->edtDocumento->setText("NF7");
    prompts->expectInformation(kAlterarComBaixa);
    form.btnSalvarClick();
    EXPECT_EQ(scalar("select NUMD from CONTASP where CODIGO = :k", {{"k", key}}).toString(), "NF1");
    EXPECT_EQ(money("select DEBIT from CONTASP where CODIGO = :k", {{"k", key}}), Money(100));
    EXPECT_EQ(count("HISTORICO"), 0);
}

// "Dados da Conta a Pagar" open on an instalment another seat changes
// meanwhile: "Salvar" writes only the boxes changed here, over the
// instalment as read. Another seat's change to another column stays; one to
// the document changed here refuses the save, keeping that seat's document
// and the boxes as typed.
TEST_F(PagarEntradaTwoSeats, AnEditKeepsWhatAnotherSeatChangedMeanwhile)
{
    struct Case {
        const char* name;
        const char* elsewhere;
        bool refused;
        const char* stored;  // NUMD/DEBIT after "Salvar"
    };
    const Case cases[] = {
        {"another column", "update CONTASP set DEBIT = 250", false, "NF7/250"},
        {"the same column", "update CONTASP set NUMD = 'NF B'", true, "NF B/100"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        exec("delete from CONTASP");
        exec("delete from HISTORICO");
        const int key = title("100,00");
        TfrmPagarDados form(ctx, key, true);
        form.ui->edtDocumento->setText("NF7");
        {
            auto other = openAnother();
            kit::db::Transaction tr(*other);
            kit::db::execute(tr, QString::fromLatin1(c.elsewhere));
            tr.commit();
        }
        if (c.refused)
            prompts->expectInformation(kit::ui::kSaveFailed + u'\n' + kit::db::kRowChangedText);
        form.btnSalvarClick();
        EXPECT_EQ(scalar("select NUMD || '/' || cast(DEBIT as integer) from CONTASP").toString(),
                  QString::fromLatin1(c.stored));
        EXPECT_EQ(count("HISTORICO"), c.refused ? 0 : 1);
        EXPECT_EQ(form.ui->edtDocumento->text(), "NF7");
    }
}

// A centre chosen for a new payable and deleted on another seat before
// "Salvar" is never linked: the save is refused, nothing is written, and the
// dialog keeps what was typed for the user to choose the centres again.
TEST_F(PagarEntradaTwoSeats, ACentreDeletedElsewhereAfterItWasChosenIsNotLinked)
{
    insert("CENTROCUSTO", {{"CCUCODIGO", 7}, {"CCUDESCRICAO", "OBRA CENTRO"}, {"CCUNIVEL", 1}});
    TfrmPagarDadosAdd form(ctx, QDate(2024, 1, 10));
    form.FormShow();
    supplierChoice = shell::SupplierChoice{10, "ACME"};
    form.btnFornecedorPesqClick();
    form.ui->edtPlanoContas->setText("5010");
    forms->expect("frmCentroCustoSelecao", [](QDialog& d) {
        auto& f = static_cast<finance::costcentres::CentreChoiceForm&>(d);
        f.gridCentroCustoDblClick();
        f.accept();
    });
    form.btnCentroCustoClick();
    ASSERT_EQ(form.qrTempCentroCusto.recordCount(), 1);
    form.ui->edtValor->setText("100,00");
    form.ui->edtVencimento->setDate(QDate(2024, 2, 5));

    auto other = openAnother();
    ASSERT_TRUE(finance::costcentres::remove(*other, 7));

    prompts->expectInformation(kCentroCustoExcluido);
    form.btnSalvarClick();
    EXPECT_TRUE(form.written().isEmpty());
    EXPECT_EQ(count("CONTASP"), 0);
    EXPECT_EQ(count("PAGARCENTROCUSTO"), 0);
    EXPECT_EQ(form.ui->edtValor->text(), "100,00");
}

// A payable carries one centre per level. Two centres chosen on different
// levels, one of them moved to the other's level on another seat before
// "Salvar" (no payable carried it, so the move was allowed): the save is
// refused, nothing is written, and the dialog keeps what was typed for the
// user to choose the centres again.
TEST_F(PagarEntradaTwoSeats, TwoCentresPutOnOneLevelElsewhereAfterTheyWereChosenAreNotLinked)
{
    insert("CENTROCUSTO", {{"CCUCODIGO", 7}, {"CCUDESCRICAO", "OBRA A"}, {"CCUNIVEL", 1}});
    insert("CENTROCUSTO", {{"CCUCODIGO", 8}, {"CCUDESCRICAO", "LOJA"}, {"CCUNIVEL", 2}});
    TfrmPagarDadosAdd form(ctx, QDate(2024, 1, 10));
    form.FormShow();
    supplierChoice = shell::SupplierChoice{10, "ACME"};
    form.btnFornecedorPesqClick();
    form.ui->edtPlanoContas->setText("5010");
    forms->expect("frmCentroCustoSelecao", [](QDialog& d) {
        auto& f = static_cast<finance::costcentres::CentreChoiceForm&>(d);
        f.gridCentroCustoDblClick();  // OBRA A, level 1
        f.gridCentroCustoDblClick();  // LOJA, level 2
        f.accept();
    });
    form.btnCentroCustoClick();
    ASSERT_EQ(form.qrTempCentroCusto.recordCount(), 2);
    form.ui->edtValor->setText("500,00");
    form.ui->edtVencimento->setDate(QDate(2024, 2, 5));

    auto other = openAnother();
    ASSERT_EQ(finance::costcentres::save(*other, {7, "OBRA A", 2}), 7);

    prompts->expectInformation(centrosMesmoNivel("OBRA A", "LOJA", 2));
    form.btnSalvarClick();
    EXPECT_TRUE(form.written().isEmpty());
    EXPECT_EQ(count("CONTASP"), 0);
    EXPECT_EQ(count("PAGARCENTROCUSTO"), 0);
    EXPECT_EQ(form.ui->edtValor->text(), "500,00");
}

// Two cashiers save payables of the same centre at the same moment: the
// second waits for the first and is then written too, its titles linked to
// the centre.
TEST_F(PagarEntradaTwoSeats, TwoPayablesOfOneCentreSavedTogetherAreBothWritten)
{
    insert("CENTROCUSTO", {{"CCUCODIGO", 7}, {"CCUDESCRICAO", "ADMINISTRATIVO"}, {"CCUNIVEL", 1}});
    {
        // the supplier is named by a payable already: only the centre is taken
        kit::db::Transaction tr(db());
        gravarEntrada(tr, conta({2024, 2, 1}, 1, "50,00"), {});
        tr.commit();
    }
    TfrmPagarDadosAdd form(ctx, QDate(2024, 1, 10));
    form.FormShow();
    supplierChoice = shell::SupplierChoice{10, "ACME"};
    form.btnFornecedorPesqClick();
    form.ui->edtPlanoContas->setText("5010");
    forms->expect("frmCentroCustoSelecao", [](QDialog& d) {
        auto& f = static_cast<finance::costcentres::CentreChoiceForm&>(d);
        f.gridCentroCustoDblClick();
        f.accept();
    });
    form.btnCentroCustoClick();
    ASSERT_EQ(form.qrTempCentroCusto.recordCount(), 1);
    form.ui->edtValor->setText("100,00");
    form.ui->edtVencimento->setDate(QDate(2024, 2, 5));

    // The other seat's payable of the centre, written and committed while
    // this seat's save waits for the centre.
    auto other = openAnother();
    auto tr = std::make_shared<kit::db::Transaction>(*other);
    gravarEntrada(*tr, conta({2024, 2, 20}, 1, "80,00"), {7});
    std::thread commitLater([tr] {
        std::this_thread::sleep_for(std::chrono::milliseconds(500));
        tr->commit();
    });
    form.btnSalvarClick();
    commitLater.join();
    ASSERT_EQ(form.written().size(), 1);
    EXPECT_EQ(count("CONTASP", "DEBIT = 80"), 1);
    EXPECT_EQ(count("CONTASP", "DEBIT = 100"), 1);
    EXPECT_EQ(count("PAGARCENTROCUSTO", "CCUCODIGO = 7"), 2);
    EXPECT_EQ(count("PAGARCENTROCUSTO", "CCUCODIGO = 7 and PAGCODIGO = :k", {{"k", form.written().first()}}), 1);
}

}  // namespace
}  // namespace finance::payablesc
