// Enter in a box of any window moves on, or does the job the box has for it
// (a search, a confirmation); it never closes the window, presses a button by
// itself or asks anything.
#include "EveryWindow.h"
#include "kit/ui/EnterNavigation.h"
#include "kit/ui/FirstFocus.h"
#include "kit/ui/Keys.h"
#include "kit/ui/Modal.h"
#include "kit/ui/RealEdit.h"
#include "shell/U_Abertura.h"
#include "support/BuildPaths.h"
#include "support/DbFixture.h"

#include <gtest/gtest.h>
#include <QAbstractButton>
#include <QAbstractSpinBox>
#include <QComboBox>
#include <QDialog>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QHash>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QRegularExpression>
#include <QSet>
#include <QToolButton>
#include <functional>
#include <vector>

namespace {

// The boxes whose Enter has a job of its own, and the window's rule that
// gives it: there Enter may ask (a search that finds nothing, a period left
// blank) and need not move on; the window stays.
struct EnterJob {
    const char* form;
    const char* box;
    const char* rule;
};
const EnterJob kEnterJobs[] = {
    {"frmHistorico", "edtLocal", "Enter in \"Local\" runs the search and moves the focus to \"Histórico\""},
    {"frmHistorico", "edtHistorico", "Enter in \"Histórico\" runs the search"},
    {"frmCliente", "edtNome", "Enter in the name runs the search, as \"Pesquisar\" does"},
    {"frmFornecedor", "edtNome", "Enter in the name runs the search, as \"Pesquisar\" does"},
    {"frmBanco", "edtNome", "Enter in the name runs the search, as \"Pesquisar\" does"},
    {"frmCentroCusto", "edtDescricao", "Enter in the description runs the search, as \"Pesquisar\" does"},
    {"frmCentroCustoConta", "edtDescricao", "Enter in the description runs the search, as \"Pesquisar\" does"},
    {"frmCompra", "edtNomeFornecedor", "Enter in \"Fornecedor\" runs the search"},
    {"TF_Altcaixa", "MaskEdit2", "leaving \"Até\" runs the period query, or asks for the period"},
    {"TF_Medicao", "MaskEdit4", "leaving the day refreshes the day columns, or says the date is wrong"},
    {"TF_Medicaor_01", "MaskEdit4", "leaving the day refreshes the day columns, or says the date is wrong"},
    {"TfrmPesqFornecedor", "edtNome", "\"&Pesquisar\" or Enter in the box searches"},
    {"TfrmPesqPlanoContas", "edtDescricao", "Search (\"&Pesquisar\", Enter in the edit)"},
    {"TfrmPesqServico", "edtServico", "\"&Pesquisar\", or Enter in the search box, reopens the service list"},
};

// The windows that leave the keys to their boxes: there Enter does nothing at
// all, neither moving on nor pressing a button (a row typed is not saved by
// it); the walk opens their boxes with "&Incluir" to try it.
struct EnterStill {
    const char* form;
    const char* rule;
};
const EnterStill kEnterStill[] = {
    {"TF_Grupos", "the product groups' window previews no keys: Enter in a box does nothing"},
    {"TF_Ambientes", "the marketing modalities' window previews no keys: Enter in a box does nothing"},
};

// Windows whose Enter once closed them or pressed a button by itself.
const char* const kOnceFaulty[] = {"TF_DOS", "TF_Consped_cq", "TF_Excluped_mod", "TF_Imagem_mod"};

// Every box the user can type in: edits, combo boxes, date and number
// boxes (an edit inside a combo or a spin box counts as its box).
QList<QWidget*> boxesOf(QDialog& form)
{
    QList<QWidget*> out;
    for (QWidget* w : form.findChildren<QWidget*>()) {
        const bool edit = qobject_cast<QLineEdit*>(w) && !qobject_cast<QComboBox*>(w->parentWidget()) &&
                          !qobject_cast<QAbstractSpinBox*>(w->parentWidget());
        if (edit || qobject_cast<QComboBox*>(w) || qobject_cast<QAbstractSpinBox*>(w))
            out << w;
    }
    return out;
}

// Whether the window's focus is still in `box` (an edit inside a combo box
// is its box).
bool stillIn(QDialog& form, QWidget* box)
{
    QWidget* focus = form.focusWidget();
    return focus == box || (focus && box->isAncestorOf(focus));
}

class EveryWindowTest : public testsupport::DbTest {};

TEST_F(EveryWindowTest, EnterInABoxLeavesTheWindowOpenAndAsksNothing)
{
    QSet<QString> jobs;
    for (const EnterJob& j : kEnterJobs)
        jobs << QLatin1String(j.form) + u'.' + QLatin1String(j.box);
    QSet<QString> jobsMet;
    QSet<QString> visited;
    QStringList faults;
    QSet<QString> still;
    for (const EnterStill& e : kEnterStill)
        still << QLatin1String(e.form);
    QSet<QString> stillMet;

    apptest::EveryWindow walk(db());
    walk.visitEverything([&](const QString& name, QDialog& form) {
        visited << name;
        QPointer<QDialog> alive(&form);
        const bool stays = still.contains(name);
        if (stays) {
            // the boxes open only while a row is typed
            if (auto* inclui = form.findChild<QAbstractButton*>(QStringLiteral("bt_inclui")))
                inclui->click();
        }
        walk.takeAsked();  // what the opening asked
        for (QWidget* found : boxesOf(form)) {
            QPointer<QWidget> box(found);
            if (!alive || !form.isVisible())
                break;
            if (!box || !box->isVisibleTo(&form) || !box->isEnabled())
                continue;
            const QString pair = name + u'.' + box->objectName();
            const bool job = jobs.contains(pair);
            if (job)
                jobsMet << pair;
            box->setFocus(Qt::OtherFocusReason);
            uitest::pressEnter(box);
            const QStringList asked = walk.takeAsked();
            if (!alive || !form.isVisible())
                faults << pair + QStringLiteral(": the window closed");
            else if (!asked.isEmpty() && !job)
                faults << pair + QStringLiteral(": ") + asked.join(QStringLiteral("; "));
            else if (stays && box && !stillIn(form, box))
                faults << pair + QStringLiteral(": Enter moved on where it should do nothing");
            else if (!job && !stays && box && stillIn(form, box))
                faults << pair + QStringLiteral(": Enter left the focus in the box");
            else if (kit::ui::isOffEnterPath(form.focusWidget()))
                faults << pair + QStringLiteral(": Enter stopped on ") + form.focusWidget()->objectName();
            if (stays && box)
                stillMet << name;
        }
    });
    for (const QString& s : still)
        EXPECT_TRUE(stillMet.contains(s)) << "no box tried in " << s.toStdString();
    EXPECT_TRUE(faults.isEmpty()) << faults.join(u'\n').toStdString();
    for (const char* name : kOnceFaulty)
        EXPECT_TRUE(visited.contains(QLatin1String(name))) << "not walked: " << name;
    for (const QString& j : jobs)
        EXPECT_TRUE(jobsMet.contains(j)) << "no such box: " << j.toStdString();
}

// "&Incluir" of a quote window, and a quote typed.
void quoteBeingTyped(QDialog& f)
{
    f.findChild<QAbstractButton*>(QStringLiteral("BitBtn1"))->click();
    f.findChild<kit::ui::RealEdit*>(QStringLiteral("RealEdit1"))->setValue(6.1);
}

// Enter paths a window's rule spells out, control by control: from the first
// one named, each Enter lands on the next, and nothing opens on the way.
struct EnterPath {
    const char* form;
    std::initializer_list<const char*> path;
    const char* rule;
    // what makes the path's controls live first, as the window's own steps do
    std::function<void(QDialog&)> begin = {};
};
const EnterPath kEnterPaths[] = {
    {"TfrmPagarDadosAdd",
     {"edtClassificacao", "btnFornecedorPesq", "btnPlanoContasPesq", "edtFormaPgto"},
     "Enter moves to the next control unless it is a memo: past the supplier's and the account's searches"},
    {"TfrmPagarDados",
     {"edtCompetencia", "dbPedido", "dbDataEmissao"},
     "Enter moves to the next control: past the classification and the account, which never change"},
    {"TF_Vendas",
     {"Edit6", "RealEdit1"},
     "Enter from \"Hist.\" goes to \"Qtde\" (then the measures the item takes), never onto \"Inc&luir\"",
     // the line as "Inc&luir" and the product picker leave it: "Inc&luir",
     // "Hist." and the quantity live
     [](QDialog& f) {
         for (const char* box : {"cmdNovo", "Edit6", "RealEdit1"})
             f.findChild<QWidget*>(QLatin1String(box))->setEnabled(true);
     }},
    {"TF_Dolar",
     {"RealEdit1", "BitBtn4", "MaskEdit1"},
     "Enter from \"Valor:\" goes to \"&Grava\", which saves and puts the focus where the window opens, never on "
     "to \"&Sair\"",
     [](QDialog& f) { quoteBeingTyped(f); }},
    {"TF_Euro",
     {"RealEdit1", "BitBtn4", "MaskEdit1"},
     "Enter from \"Valor:\" goes to \"&Grava\", past \"&Calc.Vlr.\", which saves and puts the focus where the "
     "window opens",
     [](QDialog& f) { quoteBeingTyped(f); }},
};

TEST_F(EveryWindowTest, EnterFollowsTheWindowsPathAndOpensNothing)
{
    QStringList faults;
    QSet<QString> met;
    apptest::EveryWindow walk(db());
    walk.visitEverything([&](const QString& name, QDialog& form) {
        for (const EnterPath& row : kEnterPaths) {
            if (name != QLatin1String(row.form) || met.contains(name))
                continue;
            met << name;
            QPointer<QDialog> alive(&form);
            if (row.begin)
                row.begin(form);
            QWidget* at = nullptr;
            for (const char* step : row.path) {
                auto* next = form.findChild<QWidget*>(QLatin1String(step));
                if (!next) {
                    faults << name + QStringLiteral(": no control ") + QLatin1String(step);
                    break;
                }
                if (!at) {
                    next->setFocus(Qt::OtherFocusReason);
                    walk.takeAsked();
                } else {
                    uitest::pressEnter(at);
                    const QStringList asked = walk.takeAsked();
                    if (!alive || !form.isVisible()) {
                        faults << name + u'.' + at->objectName() + QStringLiteral(": the window closed");
                        break;
                    }
                    if (!asked.isEmpty())
                        faults << name + u'.' + at->objectName() + QStringLiteral(": ") +
                                      asked.join(QStringLiteral("; "));
                    if (form.focusWidget() != next) {
                        faults << name + u'.' + at->objectName() + QStringLiteral(": Enter reached ") +
                                      (form.focusWidget() ? form.focusWidget()->objectName()
                                                          : QStringLiteral("nothing")) +
                                      QStringLiteral(", not ") + QLatin1String(step);
                        break;
                    }
                }
                at = next;
            }
        }
    });
    EXPECT_TRUE(faults.isEmpty()) << faults.join(u'\n').toStdString();
    for (const EnterPath& row : kEnterPaths)
        EXPECT_TRUE(met.contains(QLatin1String(row.form))) << "not walked: " << row.form;
}

// Buttons that clear or throw away what was typed, or act on the stored row
// in its place, and the box Enter leaves for them while a row is typed
// ("begins" pressed first): Enter goes on past them and never presses them.
struct NeverOnEnter {
    const char* form;
    const char* begins;
    const char* box;
    const char* button;
    const char* rule;
};
const NeverOnEnter kNeverOnEnter[] = {
    {"TF_Usuario", "bt_inclui", "CheckBox99", "BitBtn1",
     "Enter from \"MASTER\" goes on to the rights, past \"Desmarcar Todas as Opções\""},
    {"TF_PlconD", "bt_inclui", "DBEdit2", "bt_cancela", "Enter from \"DESCRIÇÃO\" goes on, past \"Cancela\""},
    {"TF_PlconDG", "bt_inclui", "DBEdit2", "bt_cancela", "Enter from \"DESCRIÇÃO\" goes on, past \"Cancela\""},
    {"TF_PlconR", "bt_inclui", "DBEdit2", "bt_cancela", "Enter from \"DESCRIÇÃO\" goes on, past \"Cancela\""},
    {"TF_Pgvende", "CheckBox3", "RealEdit5", "BitBtn6", "Enter from \"Diferença:\" goes on, past \"&Limpar\""},
    {"TF_Dolar", "BitBtn1", "RealEdit1", "BitBtn7",
     "Enter from \"Valor:\" goes on past \"&Calc.Vlr.\", which prices at the stored quote, not the one typed"},
    {"TF_Euro", "BitBtn1", "RealEdit1", "BitBtn7",
     "Enter from \"Valor:\" goes on past \"&Calc.Vlr.\", which prices at the stored quote, not the one typed"},
};

TEST_F(EveryWindowTest, EnterNeverLandsOnAButtonThatThrowsTheEntryAway)
{
    QStringList faults;
    QSet<QString> met;
    apptest::EveryWindow walk(db());
    QStringList names;
    for (const NeverOnEnter& row : kNeverOnEnter)
        names << QLatin1String(row.form);
    walk.visit(
        [&](const QString& name, QDialog& form) {
            QPointer<QDialog> alive(&form);
            for (const NeverOnEnter& row : kNeverOnEnter) {
                if (!alive || !form.isVisible() || name != QLatin1String(row.form))
                    continue;
                const QString at = name + u'.' + QLatin1String(row.box);
                auto* begins = form.findChild<QAbstractButton*>(QLatin1String(row.begins));
                auto* box = form.findChild<QWidget*>(QLatin1String(row.box));
                auto* button = form.findChild<QAbstractButton*>(QLatin1String(row.button));
                if (!begins || !box || !button) {
                    faults << at + QStringLiteral(": no such box or button");
                    continue;
                }
                met << name;
                if (begins->isEnabled())
                    begins->click();
                walk.takeAsked();
                if (!button->isEnabled() || !box->isEnabled()) {
                    faults << at + QStringLiteral(": the row is not being typed");
                    continue;
                }
                if (!kit::ui::isOffEnterPath(button))
                    faults << at + QStringLiteral(": ") + button->objectName() +
                                  QStringLiteral(" is not kept off Enter");
                box->setFocus(Qt::OtherFocusReason);
                uitest::pressEnter(box);
                QWidget* next = form.focusWidget();
                if (next == button)
                    faults << at + QStringLiteral(": Enter landed on ") + button->objectName();
                // a second Enter where the first one landed, unless that is a
                // button of its own
                if (next && next != box && !qobject_cast<QAbstractButton*>(next))
                    uitest::pressEnter(next);
                const QStringList asked = walk.takeAsked();
                if (!alive || !form.isVisible())
                    faults << at + QStringLiteral(": the window closed");
                else if (!asked.isEmpty())
                    faults << at + QStringLiteral(": ") + asked.join(QStringLiteral("; "));
                else if (!button->isEnabled())
                    faults << at + QStringLiteral(": the row typed was thrown away");
            }
        },
        names);
    EXPECT_TRUE(faults.isEmpty()) << faults.join(u'\n').toStdString();
    for (const NeverOnEnter& row : kNeverOnEnter)
        EXPECT_TRUE(met.contains(QLatin1String(row.form))) << "not walked: " << row.form;
}

}  // namespace

namespace {

// The windows whose rules open them elsewhere than on their first box.
struct OpensOn {
    const char* form;
    const char* box;
    const char* rule;
};
const OpensOn kOpensElsewhere[] = {
    {"frmHistorico", "edtHistorico", "shown, it lists every event and puts the focus on \"Histórico\""},
    {"frmPagar", "edtDataIni", "shown, it runs the search and puts the focus on the first date"},
    {"frmReceber", "edtDataIni", "shown, it runs the search and puts the focus on the first date"},
    {"frmCompra", "edtDataIni", "shown, it runs the search and puts the focus on the start date"},
    {"TfrmPagarDados", "edtVencimento", "in edit mode the focus goes to \"Vencimento\""},
    {"TfrmClienteDados", "edtCNPJ", "in edit use the focus goes to the CPF/CNPJ box"},
    {"TfrmFornecedorDados", "edtCGC", "opening ... then focuses the tax-number box"},
};

bool isPushButton(const QWidget* w)
{
    return qobject_cast<const QPushButton*>(w) || qobject_cast<const QToolButton*>(w);
}

bool takesTab(QDialog& form, QWidget* w)
{
    return form.isAncestorOf(w) && w->isVisibleTo(&form) && w->isEnabled() && (w->focusPolicy() & Qt::TabFocus);
}

// The first box of the window in its tab order that takes typing now.
QWidget* firstBoxOf(QDialog& form)
{
    for (QWidget* w = form.nextInFocusChain(); w && w != &form; w = w->nextInFocusChain())
        if (takesTab(form, w) && kit::ui::isTypingBox(w))
            return w;
    return nullptr;
}

// Whether the window has a control that is no push button (a list).
bool hasControlBesidesButtons(QDialog& form)
{
    for (QWidget* w = form.nextInFocusChain(); w && w != &form; w = w->nextInFocusChain())
        if (takesTab(form, w) && !isPushButton(w))
            return true;
    return false;
}

// Enter in every box, so the walk reaches the dialogs the boxes open.
void pressEnterInEveryBox(QDialog& form)
{
    QPointer<QDialog> alive(&form);
    for (QWidget* found : boxesOf(form)) {
        QPointer<QWidget> box(found);
        if (!alive || !form.isVisible())
            break;
        if (box && box->isVisibleTo(&form) && box->isEnabled()) {
            box->setFocus(Qt::OtherFocusReason);
            uitest::pressEnter(box);
        }
    }
}

TEST_F(EveryWindowTest, AWindowOpensOnItsFirstBoxNeverOnAButton)
{
    QHash<QString, QString> elsewhere;
    for (const OpensOn& o : kOpensElsewhere)
        elsewhere.insert(QLatin1String(o.form), QLatin1String(o.box));
    QStringList faults;
    QStringList opensOnItsButton;
    QSet<QString> seen;
    apptest::EveryWindow walk(db());
    walk.visitEverything([&](const QString& name, QDialog& form) {
        if (!seen.contains(name)) {
            seen << name;
            QWidget* focus = form.focusWidget();
            QWidget* first = firstBoxOf(form);
            const QString at = focus ? focus->objectName() : QStringLiteral("nothing");
            const QString expected = elsewhere.value(name, first ? first->objectName() : QString());
            if (kit::ui::isOpeningButton(focus))
                opensOnItsButton << name;
            else if (first && at != expected)
                faults << name + QStringLiteral(": opens on ") + at + QStringLiteral(", not on ") + expected;
            else if (!first && isPushButton(focus) && hasControlBesidesButtons(form))
                faults << name + QStringLiteral(": opens on the button ") + at;
        }
        pressEnterInEveryBox(form);
    });
    EXPECT_TRUE(faults.isEmpty()) << faults.join(u'\n').toStdString();
    // the windows whose rules open them on a button: the registers waiting
    // on their tool bar, and the production overview on "Sair"
    EXPECT_TRUE(opensOnItsButton.contains(QStringLiteral("TF_Grupos")));
    EXPECT_TRUE(opensOnItsButton.contains(QStringLiteral("TF_Pcp_Tolmar")));
    for (const OpensOn& o : kOpensElsewhere)
        EXPECT_TRUE(seen.contains(QLatin1String(o.form))) << "not walked: " << o.form;
}

// The dialogs of the program: every form built from a designer file.
QSet<QString> everyDialog()
{
    QSet<QString> out;
    const QString src =
        QDir(QString::fromUtf8(testsupport::testSourceDir())).absoluteFilePath(QStringLiteral("../src"));
    const QRegularExpression top(QStringLiteral(R"(<class>(\w+)</class>\s*<widget class="QDialog")"));
    for (QDirIterator it(src, {QStringLiteral("*.ui")}, QDir::Files, QDirIterator::Subdirectories); it.hasNext();) {
        QFile f(it.next());
        if (!f.open(QIODevice::ReadOnly))
            continue;
        const QRegularExpressionMatch m = top.match(QString::fromUtf8(f.readAll()));
        if (m.hasMatch())
            out << m.captured(1);
    }
    return out;
}

struct NotWalked {
    const char* name;
    const char* reason;
};

// The names the menu opens that show no window of boxes.
constexpr const char* kSalesPrint = "a print of the document the sales form holds: a report preview over that form";
const NotWalked kNoWindow[] = {
    {"TF_Impedido", kSalesPrint},
    {"TF_Impedido_Quildes", kSalesPrint},
    {"TF_Impedido_a", kSalesPrint},
    {"TF_Impedido_b", kSalesPrint},
    {"TF_Impedido_c_brenol", kSalesPrint},
    {"TF_Impedido_cvl", kSalesPrint},
    {"TF_Impedido_e", kSalesPrint},
    {"TF_Impedido_f", kSalesPrint},
    {"TF_Impedido_im", kSalesPrint},
    {"TF_Impedido_ma", kSalesPrint},
    {"TF_Impedido_nuvar", kSalesPrint},
    {"TF_Impedido_qrt", kSalesPrint},
    {"TF_Impedido_vsn", kSalesPrint},
    {"TF_impedido_c", kSalesPrint},
    {"TF_impedido_d", kSalesPrint},
    {"TF_Impevenda", kSalesPrint},
    {"TF_Impevenda_im", kSalesPrint},
    {"TF_Impevenda_lum", kSalesPrint},
    {"TF_Impevenda_qrt", kSalesPrint},
    {"TF_Impevenda_vsn", kSalesPrint},
    {"TF_impevenda_brenol", kSalesPrint},
    {"TF_Comparativo", kSalesPrint},
    {"TF_Romaneio", kSalesPrint},
    {"TF_Resumo", kSalesPrint},
    {"TF_Conferencia", kSalesPrint},
    {"TF_Check_L", kSalesPrint},
    {"TF_Normas", kSalesPrint},
    {"TF_Contpro", kSalesPrint},
    {"TF_Conven", kSalesPrint},
    {"TF_Planmed", kSalesPrint},
    {"TF_RelMatCli", kSalesPrint},
    {"TF_RelMat_Dkt", kSalesPrint},
    {"TfrmPlanilhaMedicao", kSalesPrint},
    {"btCorvale", kSalesPrint},
    {"TF_Relped", "a print of the order consultation's list: a report preview over it"},
    {"TF_Rentobr", "a print of the order consultation's list: a report preview over it"},
    {"TF_Relped_rm", "a print of the service-order search's list: a report preview over it"},
    {"TF_Relped1_rm", "a print of the service-order search's list: a report preview over it"},
    {"TF_Vendas_rm.Comparativo", "a print of the O.S. editor's comparison: a report preview over it"},
};

// The dialogs the walk does not reach, each with why: none, every dialog
// opens from the menu, over a window, or as a command of its opener builds it.
const std::vector<NotWalked> kNotReached = {};

TEST_F(EveryWindowTest, TheWalkOpensEveryDialogButAListedFew)
{
    apptest::EveryWindow walk(db());
    walk.visitEverything([&](const QString&, QDialog& form) { pressEnterInEveryBox(form); });

    QStringList notReached;
    for (const QString& d : everyDialog())
        if (!walk.walked().contains(d))
            notReached << d;
    QStringList listed;
    for (const NotWalked& n : kNotReached)
        listed << QLatin1String(n.name);
    notReached.sort();
    listed.sort();
    EXPECT_EQ(notReached, listed);

    QStringList noWindow;
    for (const QString& said : walk.notOpened())
        noWindow << said.section(QStringLiteral(": "), 0, 0);
    QStringList listedNoWindow;
    for (const NotWalked& n : kNoWindow)
        listedNoWindow << QLatin1String(n.name);
    noWindow.sort();
    listedNoWindow.sort();
    EXPECT_EQ(noWindow, listedNoWindow) << walk.notOpened().join(u'\n').toStdString();
}

}  // namespace
