// A seeded walk over the sales form: from a fixed list of seeds (or the one
// given in SALES_WALK_SEED, with SALES_WALK_STEPS steps; SALES_WALK_TRACE
// prints every walk), it picks one live command at a time among "Novo", an
// item included, the line discount, "Pedido", "A Vista", "A Prazo" with a
// plan generated and confirmed, an item clicked and "&Excluir", "&Alterar",
// "Cancelar" and "&Gravar", answering every question by the seed ("Sim" or
// "Não") and letting the pickers choose by it. After every save that stored
// the document it reads the document back: an order "A Prazo" has
// receivables for the value stored. A failure prints the seed and the steps
// to replay it.
#include "../save/SalesSaveFixture.h"

#include "sales/plan/VendasPlan.h"
#include "sales/tools/VendasPriceTools.h"

#include "kit/text/Format.h"
#include "kit/ui/Modal.h"
#include "kit/ui/Prompts.h"

#include <QAction>
#include <QDate>
#include <cstdint>
#include <iterator>
#include <vector>

namespace {

using namespace sales;
using namespace salessavetest;

// splitmix64: the same numbers from a seed on every machine.
class Seeded {
public:
    explicit Seeded(std::uint64_t seed) : state_(seed) {}
    std::uint64_t next()
    {
        std::uint64_t z = (state_ += 0x9E3779B97F4A7C15ull);
        z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
        z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
        return z ^ (z >> 31);
    }
    int below(int n) { return int(next() % std::uint64_t(n)); }

private:
    std::uint64_t state_;
};

// Every question answered by the seed, "Sim" three times in four; every
// input cancelled. What was said is kept for the replay.
class SeededAnswers : public kit::ui::Prompts {
public:
    explicit SeededAnswers(Seeded& r) : r_(r) {}
    void information(const QString& t, const QString& = {}) override { said << t; }
    void timedInformation(const QString& t, int, const QString& = {}) override { said << t; }
    void warning(const QString& t) override { said << t; }
    void error(const QString& t, const QString& = {}) override { said << t; }
    void errorWithDetail(const QString& t, const QString&) override { said << t; }
    bool confirm(const QString& t, const QString& = {}) override
    {
        const bool yes = r_.below(4) != 0;
        said << t + (yes ? QStringLiteral(" Sim") : QStringLiteral(" Não"));
        return yes;
    }
    kit::ui::Answer choice(const QString& t, const QString& c = {}) override
    {
        return confirm(t, c) ? kit::ui::Answer::Yes : kit::ui::Answer::No;
    }
    bool inputQuery(const QString&, const QString& prompt, QString&) override
    {
        said << prompt;
        return false;
    }
    QStringList said;

private:
    Seeded& r_;
};

// The pickers the form opens by name, choosing by the seed; any other
// window closes unchosen.
class Pickers : public kit::ui::ModalHandler {
public:
    explicit Pickers(Seeded& r) : r_(r) {}
    int exec(QDialog& d) override
    {
        const QString name = kit::ui::formName(d);
        TF_Vendas& v = *F_Vendas;
        if (name == QLatin1String("TF_Pescliven")) {
            v.ui->Edit5->setText(QStringLiteral("1"));
            v.ui->Edit2->setText(QStringLiteral("ANA"));
            v.openClient(QStringLiteral("1"));
            return QDialog::Accepted;
        }
        if (name == QLatin1String("TF_Pespro")) {
            static const int products[] = {kGranito, kCuba, kInstalar};
            const int code = products[r_.below(3)];
            v.Qy_Produtos.locate(QStringLiteral("CODIGO"), code);
            v.ui->Edit3->setText(v.Qy_Produtos.field(QStringLiteral("DESCRICAO")).asString());
            v.ui->Edit4->setText(v.Qy_Produtos.field(QStringLiteral("UN")).asString());
            v.ui->RealEdit5->setValue(v.Qy_Produtos.field(QStringLiteral("VL_VENDA")).asDouble());
            const bool raw = v.Qy_Produtos.field(QStringLiteral("LINHA")).asString() == QLatin1String("1");
            v.ui->RealEdit1->setEnabled(true);
            v.ui->RealEdit2->setEnabled(raw);
            v.ui->RealEdit3->setEnabled(raw);
            return QDialog::Accepted;
        }
        return QDialog::Rejected;
    }

private:
    Seeded& r_;
};

class SalesWalkTest : public SalesSaveTest, public ::testing::WithParamInterface<std::uint64_t> {
protected:
    // One walk; the steps taken, for the replay, and the first fault found.
    QString walk(std::uint64_t seed, int steps, QStringList& taken)
    {
        Seeded r(seed);
        SeededAnswers yes(r);
        Pickers pickers(r);
        kit::ui::Prompts* previousPrompts = kit::ui::installPrompts(&yes);
        kit::ui::ModalHandler* previousModals = kit::ui::installModalHandler(&pickers);
        struct Back {
            kit::ui::Prompts* p;
            kit::ui::ModalHandler* m;
            ~Back()
            {
                kit::ui::installPrompts(p);
                kit::ui::installModalHandler(m);
            }
        } back{previousPrompts, previousModals};

        // A seller who may give the line discount.
        ctx.libera = salesformtest::rightsWithout({136});
        TF_Vendas& f = open();
        Ui::TF_Vendas& u = *f.ui;
        static const double quantities[] = {1, 2, 3, 0.5};
        QString fault;
        for (int step = 0; step < steps && fault.isEmpty(); ++step) {
            // The commands by weight: "Novo" and "Cancelar" seldom, so that
            // a document lives long enough to meet the others.
            static const int byWeight[] = {0, 1, 1, 2, 2, 3, 4, 4, 5, 5, 9, 10, 6, 6, 7, 8, 8, 8};
            const int pick = byWeight[r.below(int(std::size(byWeight)))];
            switch (pick) {
            case 0:
                if (!u.BitBtn1->isEnabled())
                    continue;
                taken << QStringLiteral("Novo");
                f.BitBtn1Click();
                TF_Vendas::choose(u.DBLookupComboBox1, QStringLiteral("PEDRO"));
                break;
            case 1:
            case 2: {
                if (!u.cmdNovo->isEnabled() || U_Vendas.VendaModo.isEmpty())
                    continue;
                const double qty = quantities[r.below(4)];
                taken << QStringLiteral("Incluir %1").arg(qty);
                f.cmdNovoClick();
                u.Edit15->setText(QStringLiteral("COZINHA"));
                u.RealEdit1->setValue(qty);
                if (!f.RealEdit1Exit())
                    continue;
                if (u.RealEdit2->isEnabled()) {
                    u.RealEdit2->setValue(1.5);
                    f.RealEdit2Exit();
                    u.RealEdit3->setValue(0.6);
                    f.RealEdit3Exit();
                }
                f.BitBtn13Click();
                break;
            }
            case 3: {
                QAction* a = f.item(QStringLiteral("EfetuarDescontoparaTotosoItensdoOramento1"));
                if (!a || !a->isEnabled() || U_Vendas.VendaModo.isEmpty())
                    continue;
                taken << QStringLiteral("Desconto na linha 10%");
                a->trigger();
                u.RealEdit18->setValue(10);
                priceToolsOf(f)->BitBtn20Click();
                break;
            }
            case 4:
                if (!u.RadioButton2->isEnabled() || u.RadioButton2->isChecked())
                    continue;
                taken << QStringLiteral("Pedido");
                u.RadioButton2->click();
                break;
            case 5: {
                if (!u.RadioButton4->isEnabled() || !u.RadioButton2->isChecked())
                    continue;
                const int n = 1 + r.below(3);
                taken << QStringLiteral("A Prazo, %1 parcelas, Gerar, Confirmar").arg(n);
                u.RadioButton4->click();
                VendasPlan& p = *planOf(f);
                if (!u.Panel4->isVisible())
                    p.Button1Click();
                u.RealEdit14->setValue(n);
                p.RealEdit14Exit();
                TF_Vendas::choose(u.ComboBox2, QStringLiteral("BOLETO"));
                u.MaskEdit2->setDate(QDate::currentDate().addDays(30));
                p.MaskEdit2Exit();
                p.BitBtn8Click();
                p.BitBtn10Click();
                break;
            }
            case 9: {
                if (!u.RadioButton3->isEnabled() || !u.RadioButton2->isChecked())
                    continue;
                taken << QStringLiteral("A Vista, DINHEIRO");
                u.RadioButton3->click();
                if (u.Panel17->isVisible()) {
                    TF_Vendas::choose(u.ComboBox3, QStringLiteral("DINHEIRO"));
                    planOf(f)->Button3Click();
                }
                break;
            }
            case 10: {
                if (!f.tMovitemp.isActive() || f.tMovitemp.isEmpty())
                    continue;
                // A row clicked, then "&Excluir" when the form offers it.
                const int row = r.below(int(f.tMovitemp.recordCount()));
                f.tMovitemp.moveTo(row);
                f.DBGrid1CellClick();
                if (!u.cmdExcluir->isEnabled())
                    continue;
                taken << QStringLiteral("Excluir item %1").arg(row + 1);
                u.cmdExcluir->click();
                break;
            }
            case 6:
                if (!u.BitBtn4->isEnabled())
                    continue;
                taken << QStringLiteral("Alterar");
                f.BitBtn4Click();
                break;
            case 7:
                if (!u.BitBtn7->isEnabled())
                    continue;
                taken << QStringLiteral("Cancelar");
                u.BitBtn7->click();
                break;
            case 8: {
                if (!u.BitBtn2->isEnabled())
                    continue;
                taken << QStringLiteral("Gravar");
                u.Edit16->setText(QStringLiteral("20 DIAS"));
                u.BitBtn2->click();
                if (!U_Vendas.VendaModo.isEmpty())
                    break;  // refused: the form stays in edit
                fault = storedDocumentFault(u.Edit1->text().toInt());
                break;
            }
            }
        }
        if (qEnvironmentVariableIsSet("SALES_WALK_TRACE"))
            qInfo().noquote() << taken.join(u'\n') << "\n--- said:\n" << yes.said.join(u'\n');
        return fault;
    }

    // What the stored document says against itself ("" when it agrees).
    QString storedDocumentFault(int code)
    {
        if (code == 0)
            return {};
        const QVariantMap c{{"c", code}};
        if (scalar("select TIPO from MOVIMENTO where CODIGO = :c", c).toString() != QLatin1String("2"))
            return {};
        if (count("CONTASR", "where C_VENDA = :c", c) == 0)
            return {};
        const Money value = Money::fromDouble(money("select VALOR from MOVIMENTO where CODIGO = :c", c));
        const Money received = Money::fromDouble(money("select sum(VALOR_PA) from CONTASR where C_VENDA = :c", c));
        const Money gap = received - value;
        if (gap > Money::fromDouble(0.01) || gap < Money::fromDouble(-0.01))
            return QStringLiteral("documento %1: VALOR %2, receber %3")
                .arg(code)
                .arg(kit::text::money(value), kit::text::money(received));
        return {};
    }
};

// The seeds CI walks, each on a fresh database; SALES_WALK_SEED walks only
// the one given (SALES_WALK_STEPS steps, 1000 unless told).
std::vector<std::uint64_t> walkSeeds()
{
    if (qEnvironmentVariableIsSet("SALES_WALK_SEED"))
        return {qEnvironmentVariable("SALES_WALK_SEED").toULongLong()};
    // 5 and 19 once met an order whose receivables were for a total other
    // than its stored value (a plan made before a line discount).
    return {3, 4, 5, 7, 8, 9, 10, 19};
}

int walkSteps()
{
    if (!qEnvironmentVariableIsSet("SALES_WALK_SEED"))
        return 300;
    const int steps = qEnvironmentVariableIntValue("SALES_WALK_STEPS");
    return steps > 0 ? steps : 1000;
}

TEST_P(SalesWalkTest, EverySavedDocumentAgreesWithItself)
{
    QStringList taken;
    const QString fault = walk(GetParam(), walkSteps(), taken);
    EXPECT_TRUE(fault.isEmpty()) << "seed " << GetParam() << " after " << taken.size()
                                 << " steps: " << fault.toStdString() << "\n  "
                                 << taken.join(QStringLiteral("\n  ")).toStdString();
}

INSTANTIATE_TEST_SUITE_P(Seeds, SalesWalkTest, ::testing::ValuesIn(walkSeeds()));

}  // namespace
