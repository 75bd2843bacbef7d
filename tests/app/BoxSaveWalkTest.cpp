// What is typed is what is stored, through every column the kit's box table
// names. For each window of the table a driver opens it as the menu does,
// types into each box it reaches exactly what the box takes (its limit, or
// 400 characters where it has none, ending in a marker of its own), saves
// through the window's own buttons (and, where the table names a column a
// later action copies the text into, takes that action too), and then every
// column the table lists for the box is read back: each holds the text as
// the box showed it, whole. Work tables are read while their rows stand.
// The walk runs under the default records, the customer firm whose
// observations are longer and print model 7.
//
// A row of the table that no driver reaches and that is not named below as
// not walked yet fails the walk.
#include "EveryWindow.h"
#include "support/DbFixture.h"

#include "../kit/ui/Keys.h"

#include "access/params/U_Textoorc.h"
#include "finance/costcentres/untCentroCustoDados.h"
#include "kit/db/Query.h"
#include "kit/db/Transaction.h"
#include "kit/ui/BoxColumns.h"
#include "kit/ui/BoxLimit.h"
#include "kit/ui/DateEdit.h"
#include "kit/ui/Modal.h"
#include "kit/ui/Prompts.h"
#include "kit/ui/RealEdit.h"
#include "operations/serviceorders/U_Consped_rm.h"
#include "operations/serviceorders/U_Vendas_rm.h"
#include "registers/pattern/RegisterForm.h"
#include "sales/consult/U_Consped.h"
#include "sales/consult/archive/DeadArchive.h"
#include "sales/form/U_Vendas.h"
#include "sales/generated/VendasGenerated.h"
#include "shell/U_Abertura.h"

#include <gtest/gtest.h>
#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QDialog>
#include <QLineEdit>
#include <QMap>
#include <QPlainTextEdit>
#include <QPointer>
#include <QRadioButton>
#include <QSet>
#include <QTextEdit>
#include <QValidator>
#include <functional>

namespace boxsavewalk {

// Answers "Sim" (and OK) to every question and keeps what was shown.
class Answering : public kit::ui::Prompts {
public:
    void information(const QString& t, const QString& = {}) override { shown << t; }
    void timedInformation(const QString& t, int, const QString& = {}) override { shown << t; }
    void warning(const QString& t) override { shown << t; }
    void error(const QString& t, const QString& = {}) override { shown << t; }
    bool confirm(const QString& t, const QString& = {}) override
    {
        shown << t;
        return true;
    }
    kit::ui::Answer choice(const QString& t, const QString& = {}) override
    {
        shown << t;
        return kit::ui::Answer::Yes;
    }
    bool inputQuery(const QString&, const QString& prompt, QString&) override
    {
        shown << prompt;
        return false;
    }
    QStringList shown;
};

// The forms a window opens while it is driven: each by its name as the
// driver scripts it; any other is refused.
class Forms : public kit::ui::ModalHandler {
public:
    int exec(QDialog& form) override
    {
        const QString name = kit::ui::formName(form);
        opened << name;
        const auto it = scripts.find(name);
        if (it == scripts.end())
            return QDialog::Rejected;
        form.show();
        QCoreApplication::processEvents();
        const int result = it.value()(form);
        if (form.isVisible())
            form.close();
        return result;
    }
    QMap<QString, std::function<int(QDialog&)>> scripts;
    QStringList opened;
};

class BoxSaveWalkTest;

// What a driver works with: the database, the window's boxes and buttons.
class Walker {
public:
    Walker(BoxSaveWalkTest& t, QString window) : test(t), window_(std::move(window)) {}

    // Types into the box what it takes, and keeps it to be read back.
    void type(QDialog& form, const char* box, bool digits = false);
    // The same for each box named, in order.
    void typeAll(QDialog& form, std::initializer_list<const char*> boxes)
    {
        for (const char* b : boxes)
            type(form, b);
    }
    // Clicks a button (by name) when it is enabled; false when it is not.
    bool click(QDialog& form, const char* button);
    // The focus leaves the box, as a Tab leaves it.
    void leave(QDialog& form, const char* box);
    void setDate(QDialog& form, const char* box, const QDate& date);
    void setValue(QDialog& form, const char* box, double value);
    void setText(QDialog& form, const char* box, const QString& text);
    // Chooses the item of a list whose text starts with `start` (the first
    // one when empty).
    void choose(QDialog& form, const char* list, const QString& start = {});
    void exec(const QString& sql, const QVariantMap& params = {});
    QVariant scalar(const QString& sql, const QVariantMap& params = {});

    BoxSaveWalkTest& test;
    Answering prompts;
    Forms forms;
    // box -> what it showed once typed
    QMap<QString, QString> typed;

private:
    template <class W>
    W* find(QDialog& form, const char* name);
    QString window_;
};

// A window of the table and how it is driven.
struct Driver {
    const char* window;  // as the kit's table knows it
    // Rows the window works on, put in before it opens.
    std::function<void(Walker&)> before;
    // Types the boxes and saves (and takes the later action).
    std::function<void(Walker&, QDialog&)> save;
    // The name the menu opens it by (the window's own when empty).
    const char* opens = nullptr;
    // Opens it otherwise, as the window's command does (a dialog only a
    // command of another window opens): builds it and shows it modally.
    std::function<void(Walker&, QWidget* owner)> open = nullptr;
    // Columns of the table this way of saving does not write, each written
    // by another way of the same action (a credit's journal, not a debit's).
    QStringList notHere = {};
};

class BoxSaveWalkTest : public testsupport::DbTest, public ::testing::WithParamInterface<const char*> {
public:
    using DbTest::db;
    using DbTest::exec;
    using DbTest::scalar;
    apptest::EveryWindow* walk = nullptr;
};

template <class W>
W* Walker::find(QDialog& form, const char* name)
{
    W* w = form.findChild<W*>(QLatin1String(name));
    EXPECT_NE(w, nullptr) << window_.toStdString() << "." << name;
    return w;
}

namespace {

int markerCount = 0;

// What a box of `limit` characters is typed with: the limit, ending in a
// marker of its own; digits where the box takes nothing else.
QString textFor(int limit, bool digits)
{
    const int n = ++markerCount;
    if (limit >= kit::ui::kNoBoxLimit)
        limit = 400;
    const QString marker = digits ? QStringLiteral("9%1").arg(n) : QStringLiteral("#%1").arg(n);
    const QChar fill = digits ? u'1' : QChar(u'A' + n % 26);
    if (limit <= marker.size())
        return QString(limit, fill);
    return QString(limit - marker.size(), fill) + marker;
}

bool takesOnlyDigits(const QLineEdit* e)
{
    if (!e || !e->validator())
        return false;
    QString probe = QStringLiteral("A");
    int pos = 0;
    return e->validator()->validate(probe, pos) == QValidator::Invalid;
}

}  // namespace

void Walker::type(QDialog& form, const char* box, bool digits)
{
    QWidget* w = find<QWidget>(form, box);
    if (!w)
        return;
    EXPECT_TRUE(w->isEnabled()) << window_.toStdString() << "." << box << " is closed to typing";
    QString shown;
    if (auto* c = qobject_cast<QComboBox*>(w)) {
        c->setEditText(QString());
        c->lineEdit()->setFocus();
        uitest::type(c->lineEdit(), textFor(kit::ui::boxLimit(c), false));
        shown = c->currentText();
    } else if (auto* e = qobject_cast<QLineEdit*>(w)) {
        e->setFocus();
        e->selectAll();
        e->del();
        uitest::type(e, textFor(e->maxLength(), digits || takesOnlyDigits(e)));
        shown = e->text();
    } else if (auto* p = qobject_cast<QPlainTextEdit*>(w)) {
        p->setFocus();
        p->clear();
        uitest::type(p, textFor(kit::ui::boxLimit(p), false));
        shown = p->toPlainText();
    } else if (auto* t = qobject_cast<QTextEdit*>(w)) {
        t->setFocus();
        t->clear();
        uitest::type(t, textFor(kit::ui::boxLimit(t), false));
        shown = t->toPlainText();
    }
    QCoreApplication::processEvents();
    typed.insert(QLatin1String(box), shown);
}

bool Walker::click(QDialog& form, const char* button)
{
    auto* b = find<QAbstractButton>(form, button);
    if (!b || !b->isEnabled())
        return false;
    b->click();
    QCoreApplication::processEvents();
    return true;
}

void Walker::leave(QDialog& form, const char* box)
{
    QWidget* w = find<QWidget>(form, box);
    if (!w)
        return;
    w->setFocus();
    QCoreApplication::processEvents();
    w->clearFocus();
    QCoreApplication::processEvents();
}

void Walker::setDate(QDialog& form, const char* box, const QDate& date)
{
    if (auto* d = find<kit::ui::DateEdit>(form, box))
        d->setDate(date);
}

void Walker::setValue(QDialog& form, const char* box, double value)
{
    if (auto* r = find<kit::ui::RealEdit>(form, box))
        r->setValue(value);
}

void Walker::setText(QDialog& form, const char* box, const QString& text)
{
    if (auto* e = find<QLineEdit>(form, box))
        e->setText(text);
}

void Walker::choose(QDialog& form, const char* list, const QString& start)
{
    auto* c = find<QComboBox>(form, list);
    if (!c)
        return;
    for (int i = 0; i < c->count(); ++i)
        if (c->itemText(i).startsWith(start)) {
            c->setCurrentIndex(i);
            Q_EMIT c->activated(i);
            Q_EMIT c->textActivated(c->itemText(i));
            QCoreApplication::processEvents();
            return;
        }
    ADD_FAILURE() << window_.toStdString() << "." << list << ": no item " << start.toStdString();
}

void Walker::exec(const QString& sql, const QVariantMap& params)
{
    test.exec(sql, params);
}

QVariant Walker::scalar(const QString& sql, const QVariantMap& params)
{
    return test.scalar(sql, params);
}

namespace {

// ---- the rows the drivers work on ----------------------------------------

void account(Walker& w)
{
    w.exec(QStringLiteral(
        "update or insert into CONTAS (CONTA, BANCO, DESCRI, SALDO) values ('100', '341', 'CAIXA', 1000) "
        "matching (CONTA)"));
}

void expense(Walker& w)
{
    w.exec(
        QStringLiteral("update or insert into TABDES (CODIGO, DESCRI, PLCON) values (1, 'DESPESAS GERAIS', '3010')"));
}

void revenue(Walker& w)
{
    w.exec(
        QStringLiteral("update or insert into TABREC (CODIGO, DESCRI, PLCON) values (1, 'RECEITAS GERAIS', '1010')"));
}

// ---- the drivers ----------------------------------------------------------

// The measurement agendas: a booking of today, every box typed.
Driver agenda(const char* window)
{
    return {window, nullptr, [](Walker& w, QDialog& f) {
                w.setDate(f, "MaskEdit4", QDate::currentDate());
                w.leave(f, "MaskEdit4");
                ASSERT_TRUE(w.click(f, "BitBtn1"));
                w.typeAll(f, {"Edit1", "Edit2", "Edit10", "Edit3", "Edit4", "Edit5", "Edit11", "Edit12", "Edit6",
                              "Edit7", "Edit14", "Memo2"});
                w.setDate(f, "MaskEdit1", QDate::currentDate());
                w.setDate(f, "MaskEdit2", QDate::currentDate());
                ASSERT_TRUE(w.click(f, "BitBtn5"));
            }};
}

// The payments of commission and RT: a payee, an account, an expense.
Driver commissionPayment(const char* window, const char* payee)
{
    return {window,
            [payee](Walker& w) {
                account(w);
                expense(w);
                w.exec(
                    QStringLiteral("update or insert into FUNCIONARIOS (CODIGO, NOME, DTADM, SETOR) values "
                                   "(5, 'PEDRO', '2020-01-01', '1')"));
                w.exec(QStringLiteral("update or insert into ARQUITETO (CODIGO, DESCRICAO) values (5, 'CLARA')"));
                Q_UNUSED(payee);
            },
            [](Walker& w, QDialog& f) {
                w.setText(f, "Edit3", QStringLiteral("5"));
                w.leave(f, "Edit3");
                w.choose(f, "DBLookupComboBox1");
                w.choose(f, "DBLookupComboBox2");
                w.leave(f, "DBLookupComboBox2");
                w.setDate(f, "MaskEdit1", QDate::currentDate());
                w.setValue(f, "RealEdit1", 50);
                w.typeAll(f, {"Edit2", "Edit1"});
                ASSERT_TRUE(w.click(f, "BitBtn1")) << w.prompts.shown.join(u'|').toStdString();
            }};
}

// The manual postings: an account, a plan account, a value.
Driver manualPosting(const char* window, bool credit)
{
    return {window,
            [credit](Walker& w) {
                account(w);
                credit ? revenue(w) : expense(w);
            },
            [](Walker& w, QDialog& f) {
                w.choose(f, "DBLookupComboBox1");
                w.choose(f, "DBLookupComboBox2");
                w.setDate(f, "MaskEdit1", QDate::currentDate());
                w.setValue(f, "RealEdit1", 50);
                w.typeAll(f, {"Edit1", "Edit2"});
                ASSERT_TRUE(w.click(f, "BitBtn1"));
            }};
}

// A cash-book posting of its own day on account 100, with its debit journal
// row.
const QDate kPostingDay(2020, 1, 15);
void posting(Walker& w)
{
    account(w);
    expense(w);
    w.exec(
        QStringLiteral("update or insert into CAIXA (CODIGO, BANCO, CONTA, DEBIT, DTLAN, HIST, HIST1, PLCON, NUMD) "
                       "values (900, '341', '100', 10, '2020-01-15', 'H', 'H1', '6010', 'D')"));
    w.exec(
        QStringLiteral("update or insert into LANDEB (CODIGO, BANCO, CONTA, DEBIT, DTLAN, HIST, HIST1, PLCON, "
                       "NUMD) values (900, '341', '100', 10, '2020-01-15', 'H', 'H1', '6010', 'D')"));
}

const Driver kMoreDrivers[] = {
    {"TF_Pginstal",
     [](Walker& w) {
         account(w);
         expense(w);
         w.exec(QStringLiteral("update or insert into TERCERIZADO (CODIGO, NOME) values (5, 'JOSE')"));
     },
     [](Walker& w, QDialog& f) {
         w.choose(f, "DBLookupComboBox1");
         w.choose(f, "DBLookupComboBox2");
         w.choose(f, "DBLookupComboBox3");
         w.setDate(f, "MaskEdit1", QDate::currentDate());
         w.typeAll(f, {"Edit1", "Edit2"});
         // last: leaving the installer's list proposes the balance
         w.setValue(f, "RealEdit1", 50);
         ASSERT_TRUE(w.click(f, "BitBtn1")) << w.prompts.shown.join(u'|').toStdString();
     }},
    {"TF_Textoorc", nullptr,
     [](Walker& w, QDialog& f) {
         ASSERT_TRUE(w.click(f, "bt_alterar"));
         w.typeAll(f, {"mmPedido", "mmOrcamento", "mmBoletim", "mmNormas", "mmEntrega", "mmColocacao", "mmCondPgto",
                       "edtUnidade"});
         ASSERT_TRUE(w.click(f, "bt_grava"));
     },
     nullptr,
     // from the parameter editor's button
     [](Walker&, QWidget* owner) {
         admin::params::TF_Textoorc d(owner);
         kit::ui::execModal(d);
     }},
    {"TF_Agenda_IN", nullptr,
     [](Walker& w, QDialog& f) {
         ASSERT_TRUE(w.click(f, "BitBtn1"));
         w.setText(f, "Edit1", QStringLiteral("00001"));
         w.leave(f, "Edit1");
         w.type(f, "Memo1");
         ASSERT_TRUE(w.click(f, "BitBtn5"));
     }},
    {"TF_Altcaixa", posting,
     [](Walker& w, QDialog& f) {
         w.setDate(f, "MaskEdit1", kPostingDay);
         w.setDate(f, "MaskEdit2", kPostingDay);
         w.leave(f, "MaskEdit2");
         w.setDate(f, "MaskEdit3", kPostingDay);
         w.typeAll(f, {"Edit2", "Edit3", "Edit4"});
         ASSERT_TRUE(w.click(f, "BitBtn1"));
     }},
    {"TF_Modlanc",
     posting,
     [](Walker& w, QDialog& f) {
         w.setDate(f, "MaskEdit1", kPostingDay);
         w.setDate(f, "MaskEdit2", kPostingDay);
         ASSERT_TRUE(w.click(f, "BitBtn1"));
         ASSERT_TRUE(w.click(f, "BitBtn2"));
         w.typeAll(f, {"Edit1", "Edit2"});
         ASSERT_TRUE(w.click(f, "BitBtn5"));
     },
     nullptr,
     nullptr,
     // a debit's correction: a credit's writes its own journal alike
     {QStringLiteral("LANCRE.HIST"), QStringLiteral("LANCRE.HIST1")}},
    {"TF_Transfere",
     [](Walker& w) {
         account(w);
         w.exec(
             QStringLiteral("update or insert into CONTAS (CONTA, BANCO, DESCRI, SALDO) values "
                            "('200', '001', 'BANCO', 0) matching (CONTA)"));
     },
     [](Walker& w, QDialog& f) {
         w.setText(f, "Edit1", QStringLiteral("100"));
         w.leave(f, "Edit1");
         w.setText(f, "Edit2", QStringLiteral("200"));
         w.leave(f, "Edit2");
         ASSERT_TRUE(w.click(f, "BitBtn1"));
         w.setValue(f, "RealEdit1", 50);
         w.typeAll(f, {"Edit3", "Edit4"});
         ASSERT_TRUE(w.click(f, "BitBtn3"));
     }},
    {"TF_Recibos", nullptr,
     [](Walker& w, QDialog& f) {
         ASSERT_TRUE(w.click(f, "BitBtn1"));
         w.setText(f, "Edit1", QStringLiteral("1"));
         w.typeAll(f, {"Edit2", "Edit5", "Edit6", "Memo1"});
         w.setValue(f, "RealEdit1", 100);
         ASSERT_TRUE(w.click(f, "BitBtn5"));
     }},
    {"TF_Remoto", nullptr,
     [](Walker& w, QDialog& f) {
         ASSERT_TRUE(w.click(f, "bt_alterar"));
         w.type(f, "Edit1");
         ASSERT_TRUE(w.click(f, "bt_grava"));
     }},
    // a cheque of a third party, new, then altered in its due date only
    {"TF_Cadcheq", account,
     [](Walker& w, QDialog& f) {
         ASSERT_TRUE(w.click(f, "Incluir"));
         ASSERT_TRUE(w.click(f, "CheckBox1"));
         w.typeAll(f, {"Edit3", "Edit4", "Edit2", "Edit5", "Edit6", "Edit7"});
         w.setValue(f, "RealEdit2", 100);
         // received into the cash book at once
         ASSERT_TRUE(w.click(f, "CheckBox2"));
         w.choose(f, "ComboBox2");
         ASSERT_TRUE(w.click(f, "Confirmar")) << w.prompts.shown.join(u'|').toStdString();
         ASSERT_TRUE(w.click(f, "Alterar"));
         w.setDate(f, "DateTimePicker1", QDate::currentDate().addDays(30));
         ASSERT_TRUE(w.click(f, "Confirmar"));
     }},
};

// Client 1 and the seller PEDRO, and the granite the sales form sells.
void salesRows(Walker& w)
{
    w.exec(
        QStringLiteral("update or insert into CLIENTES (CLI_NUMERO, CLI_TIPO, CLI_DATA_CADASTRO, CLI_NOME, CLI_CPF) "
                       "values (1, 1, '2026-01-10', 'ANA', '111.444.777-35')"));
    w.exec(
        QStringLiteral("update or insert into FUNCIONARIOS (CODIGO, NOME, DTADM, SETOR) values "
                       "(5, 'PEDRO', '2020-01-01', '1')"));
    w.exec(
        QStringLiteral("update or insert into PRODUTOS (CODIGO, DESCRICAO, LINHA, UN, ORIGEM, VL_VENDA, GRUPO) "
                       "values (10, 'GRANITO PRETO', '1', 'M2', '1', 500, 'GRANITOS')"));
}

// A budget of client 1 (50) with one item, for the consultation.
void storedBudget(Walker& w)
{
    salesRows(w);
    w.exec(
        QStringLiteral("update or insert into MOVIMENTO (CODIGO, TIPO, DATA, CODCLI, NOMCLI, VENDEDOR) values "
                       "(50, '1', current_date, '1', 'ANA', 'PEDRO')"));
    w.exec(
        QStringLiteral("update or insert into MOVIMENTO1 (I_VENDAS, N_VENDAS, TIPO, COD_PRODUTO, DESCRICAO, QTDE, "
                       "TOTAL_VISTA) values (5001, 50, '1', '10', 'GRANITO PRETO', 1, 500)"));
}

QAction* action(QDialog& f, const char* name)
{
    return f.findChild<QAction*>(QLatin1String(name));
}

// The sales form's client search choosing client 1; its product picker
// choosing the granite, as they write into the form.
void salesPickers(Walker& w)
{
    w.forms.scripts.insert(QStringLiteral("TF_Pescliven"), [](QDialog& d) {
        sales::TF_Vendas& v = *sales::F_Vendas;
        v.findChild<QLineEdit*>(QStringLiteral("Edit5"))->setText(QStringLiteral("1"));
        v.findChild<QLineEdit*>(QStringLiteral("Edit2"))->setText(QStringLiteral("ANA"));
        v.openClient(QStringLiteral("1"));
        d.accept();
        return int(QDialog::Accepted);
    });
    w.forms.scripts.insert(QStringLiteral("TF_Pespro"), [](QDialog& d) {
        sales::TF_Vendas& v = *sales::F_Vendas;
        v.Qy_Produtos.locate(QStringLiteral("CODIGO"), 10);
        v.findChild<QLineEdit*>(QStringLiteral("Edit3"))
            ->setText(v.Qy_Produtos.field(QStringLiteral("DESCRICAO")).asString());
        v.findChild<QLineEdit*>(QStringLiteral("Edit4"))->setText(v.Qy_Produtos.field(QStringLiteral("UN")).asString());
        v.findChild<kit::ui::RealEdit*>(QStringLiteral("RealEdit5"))
            ->setValue(v.Qy_Produtos.field(QStringLiteral("VL_VENDA")).asDouble());
        for (const char* m : {"RealEdit1", "RealEdit2", "RealEdit3"})
            v.findChild<QWidget*>(QLatin1String(m))->setEnabled(true);
        d.accept();
        return int(QDialog::Accepted);
    });
}

const Driver kDocumentDrivers[] = {
    // A budget typed whole (its job site registered for the client too),
    // saved; then, made an order, its production order.
    {"TF_Vendas",
     [](Walker& w) {
         salesRows(w);
         // every item but labour goes to the production order
         w.exec(QStringLiteral("update PARAM set ENTREGA = '1'"));
     },
     [](Walker& w, QDialog& f) {
         auto& v = static_cast<sales::TF_Vendas&>(f);
         salesPickers(w);
         ASSERT_TRUE(w.click(f, "BitBtn1"));
         sales::TF_Vendas::choose(f.findChild<QComboBox*>(QStringLiteral("DBLookupComboBox1")),
                                  QStringLiteral("PEDRO"));
         // the client's name as the document keeps it
         w.type(f, "Edit2");
         w.typeAll(f, {"Edit18", "Edit10", "Edit32", "Edit11", "Edit12", "Edit13", "Edit31", "Edit14", "Edit19",
                       "Edit20", "Edit33"});
         // the site registered for the client ("Novo" of the panel)
         ASSERT_TRUE(w.click(f, "BitBtn38"));
         v.cmdNovoClick();
         w.typeAll(f, {"Edit3", "Edit6", "Edit15"});
         w.setValue(f, "RealEdit1", 1);
         v.RealEdit1Exit();
         w.setValue(f, "RealEdit2", 1);
         v.RealEdit2Exit();
         w.setValue(f, "RealEdit3", 1);
         v.RealEdit3Exit();
         v.BitBtn13Click();
         w.typeAll(f, {"Memo1", "Edit16"});
         ASSERT_TRUE(w.click(f, "BitBtn2")) << w.prompts.shown.join(u'|').toStdString();
         const int code = w.scalar(QStringLiteral("select max(CODIGO) from MOVIMENTO")).toInt();
         ASSERT_GT(code, 0) << w.prompts.shown.join(u'|').toStdString();

         // made an order, consulted, and its production order generated
         w.exec(QStringLiteral("update MOVIMENTO set TIPO = '2' where CODIGO = :c"), {{"c", code}});
         w.forms.scripts.insert(QStringLiteral("TF_Consped"), [code](QDialog& d) {
             auto& c = static_cast<sales::consult::TF_Consped&>(d);
             c.findChild<QRadioButton*>(QStringLiteral("RadioButton5"))->click();
             QCoreApplication::processEvents();
             if (c.Qy_Movimento.locate(QStringLiteral("CODIGO"), code))
                 c.findChild<QAbstractButton*>(QStringLiteral("BitBtn1"))->click();
             return int(QDialog::Accepted);
         });
         ASSERT_TRUE(w.click(f, "BitBtn5"));
         sales::GerarRomaneiodeEntrega1Click(v);
         ASSERT_TRUE(sales::generateProductionOrder(v)) << w.prompts.shown.join(u'|').toStdString();
         // sent to the dead archive it is kept there whole, and comes back
         sales::consult::DeadArchive archive(registers::currentContext());
         archive.sendOne(code);
         EXPECT_EQ(w.scalar(QStringLiteral("select count(*) from MOVIMENTO1_M where DESCRICAO1 = :v"),
                            {{"v", w.typed.value(QStringLiteral("Edit6"))}})
                       .toInt(),
                   1);
         if (w.scalar(QStringLiteral("select first 1 N_DIAS_LIM from PARAM")).toInt() != 7) {
             EXPECT_EQ(w.scalar(QStringLiteral("select count(*) from MOVIMENTO_M where OBS = :v"),
                                {{"v", w.typed.value(QStringLiteral("Memo1"))}})
                           .toInt(),
                       1);
         }
         archive.restoreOne(w.scalar(QStringLiteral("select max(CODG) from MOVIMENTO_M")).toInt());
     },
     nullptr,
     nullptr,
     // the archive's copies are read above, before the order came back; the
     // receivables of an order are written by its own save, which this
     // budget made an order by hand does not run
     {QStringLiteral("MOVIMENTO_M.OBS"), QStringLiteral("MOVIMENTO1_M.DESCRICAO1"), QStringLiteral("CONTASR.CLIENTE")}},
    {"TF_Consped",
     storedBudget,
     [](Walker& w, QDialog& f) {
         auto& c = static_cast<sales::consult::TF_Consped&>(f);
         ASSERT_TRUE(c.Qy_Movimento.locate(QStringLiteral("CODIGO"), 50));
         action(f, "AlterarObsFormadePagamento1")->trigger();
         w.type(f, "Memo1");
         ASSERT_TRUE(w.click(f, "BitBtn13"));
         ASSERT_TRUE(w.click(f, "BitBtn5"));
         w.type(f, "Edit3");
         ASSERT_TRUE(w.click(f, "BitBtn3"));
         action(f, "AlterarResponsvelpelaObra1")->trigger();
         ASSERT_TRUE(w.click(f, "Button1"));
         w.typeAll(f, {"DBEdit1", "DBEdit2", "DBEdit3", "DBEdit4", "DBEdit5", "DBEdit6", "DBEdit7", "DBEdit8"});
         ASSERT_TRUE(w.click(f, "BitBtn17")) << w.prompts.shown.join(u'|').toStdString();
     },
     nullptr,
     nullptr,
     // the address reaches the production orders made after it
     {QStringLiteral("MOVENTREGA.ENDERECO")}},
};

// A service order (40) of order 1532 with one item, for its editors.
void storedServiceOrder(Walker& w)
{
    w.exec(
        QStringLiteral("update or insert into MOVENTREGA (CODIGO, TIPO, N_VENDA, SEQUENCIA, ORC_ORIGEM, CODCLI, "
                       "NOMCLI, VENDEDOR, DATA, OBRA) values (40, '1', 1532, 1, '1532/1', '1', 'ANA', 'PEDRO', "
                       "'2025-03-01', 'EDIFICIO SOL')"));
    w.exec(
        QStringLiteral("update or insert into MOVENTREGA1 (I_VENDAS, N_VENDAS, TIPO, TIPO_ITEM, QTDE, DESCRICAO, "
                       "COD_PRODUTO, AMBIENTE, COD_ITEM, ITEM_SERV, PRECO_UNIT, TOTAL_VISTA, UM) values (502, 40, "
                       "'1', '2', 1, 'PECA', '10', 'COZINHA', 1502, 1, 100, 100, 'UN')"));
}

// The service-order editors: the order consulted, altered (its item's
// texts, its header and observations), saved; its tombstone text stored.
Driver serviceOrderEditor(const char* window)
{
    return {window, storedServiceOrder, [](Walker& w, QDialog& f) {
                auto& e = static_cast<operations::serviceorders::TF_Vendas_rm&>(f);
                const auto choose40 = [](QDialog& d) {
                    auto& s = static_cast<operations::serviceorders::TF_Consped_rm&>(d);
                    if (s.search().list().locate(QStringLiteral("CODIGO"), 40))
                        s.findChild<QAbstractButton*>(QStringLiteral("BitBtn1"))->click();
                    return int(QDialog::Accepted);
                };
                w.forms.scripts.insert(QStringLiteral("TF_Consped_rm"), choose40);
                w.forms.scripts.insert(QStringLiteral("TF_Consped_rmd"), choose40);
                e.BitBtn5Click();
                ASSERT_TRUE(e.loaded()) << w.prompts.shown.join(u'|').toStdString() << " "
                                        << w.forms.opened.join(u'|').toStdString();
                e.BitBtn4Click();
                ASSERT_TRUE(e.tMovitemp.locate(QStringLiteral("ITEM_IND"), 502));
                e.BitBtn15Click();
                w.typeAll(f, {"Edit3", "Edit6", "Edit15"});
                e.BitBtn13Click();
                w.type(f, "Edit2");
                w.type(f, "Edit5", true);
                w.type(f, "Memo2");
                e.BitBtn2Click();
                ASSERT_FALSE(e.loaded()) << w.prompts.shown.join(u'|').toStdString();
                // the tombstone text of the O.S. consulted again
                e.BitBtn5Click();
                w.type(f, "Memo3");
                e.Button1Click();
            }};
}

// A register of the pattern: "Incluir", the columns a save asks for, the
// boxes typed, "Grava".
Driver registerRow(const char* window, QVariantMap required, std::initializer_list<const char*> boxes)
{
    std::vector<const char*> typed(boxes);
    return {window, nullptr, [required, typed](Walker& w, QDialog& f) {
                auto& reg = static_cast<registers::RegisterForm&>(f);
                reg.buttons().inclui->click();
                ASSERT_TRUE(reg.query().isEditing());
                for (auto it = required.begin(); it != required.end(); ++it)
                    reg.query().setValue(it.key(), it.value());
                for (const char* b : typed)
                    w.type(f, b);
                reg.buttons().grava->click();
                EXPECT_FALSE(reg.query().isEditing()) << w.prompts.shown.join(u'|').toStdString();
            }};
}

// Client 1, account 100: the advances and the manual receivables.
void clientAndAccount(Walker& w)
{
    salesRows(w);
    account(w);
}

const Driver kEditorDrivers[] = {
    serviceOrderEditor("TF_Vendas_rm"),
    serviceOrderEditor("TF_Vendas_rmd"),
    registerRow("TF_Funcionarios", {{"NOME", "WALK"}, {"DTADM", QDate(2026, 1, 5)}}, {"ComboBox1", "ComboBox2"}),
    registerRow("TF_Comprodu", {{"NOME", "WALK"}}, {"ComboBox1"}),
    {"TF_Lanrea", clientAndAccount,
     [](Walker& w, QDialog& f) {
         w.setText(f, "Edit1", QStringLiteral("1"));
         w.leave(f, "Edit1");
         ASSERT_TRUE(w.click(f, "BitBtn1"));
         w.choose(f, "DBLookupComboBox1", QStringLiteral("100"));
         w.type(f, "Edit3");
         w.setValue(f, "RealEdit1", 50);
         ASSERT_TRUE(w.click(f, "BitBtn3")) << w.prompts.shown.join(u'|').toStdString();
     }},
    {"TF_Lanrec", clientAndAccount,
     [](Walker& w, QDialog& f) {
         w.setText(f, "Edit1", QStringLiteral("1"));
         w.leave(f, "Edit1");
         ASSERT_TRUE(w.click(f, "BitBtn1"));
         w.type(f, "Edit3");
         w.setValue(f, "RealEdit1", 50);
         ASSERT_TRUE(w.click(f, "BitBtn5")) << w.prompts.shown.join(u'|').toStdString();
     }},
    {"TF_Destch",
     [](Walker& w) {
         w.exec(
             QStringLiteral("update or insert into CHEQUES (CODIGO, CLIENTE, BANCO, DOCUMENTO, VALOR, DTVEN) values "
                            "(7000, 1, '341', '7000', 10, '2020-01-15')"));
     },
     [](Walker& w, QDialog& f) {
         w.setDate(f, "MaskEdit1", QDate(2020, 1, 15));
         w.setDate(f, "MaskEdit2", QDate(2020, 1, 15));
         w.leave(f, "MaskEdit2");
         w.type(f, "Edit1");
         w.leave(f, "Edit1");
     }},
};

// The parameter editors: "&Alterar", the texts typed, "&Grava".
Driver parameters(const char* window)
{
    return {window, nullptr, [](Walker& w, QDialog& f) {
                ASSERT_TRUE(w.click(f, "bt_alterar"));
                w.typeAll(f, {"edtDOCIE", "edtFRASE", "edtHIST_COB1", "edtHIST_COB2", "edtHIST_COB3", "edtHIST_COB4",
                              "edtTITULO_COB", "edtSKIN"});
                ASSERT_TRUE(w.click(f, "bt_grava")) << w.prompts.shown.join(u'|').toStdString();
            }};
}

const Driver kParameterDrivers[] = {
    parameters("TF_Parametro"),
    parameters("frmConfig"),
    {"frmCentroCustoDados", nullptr,
     [](Walker& w, QDialog& f) {
         w.type(f, "edtDescricao");
         ASSERT_TRUE(w.click(f, "btnSalvar")) << w.prompts.shown.join(u'|').toStdString();
     },
     nullptr,
     // "Adicionar" of the cost centres' list: a new centre of level 1
     [](Walker& w, QWidget* owner) {
         finance::costcentres::Centre c;
         c.nivel = 1;
         finance::costcentres::TfrmCentroCustoDados d(w.test.db(), c, true, owner);
         kit::ui::execModal(d);
     }},
};

const Driver kDrivers[] = {
    agenda("TF_Medicao"),
    agenda("TF_Medicao_01"),
    agenda("TF_Medicaor_01"),
    commissionPayment("TF_Pgvende", "FUNCIONARIOS"),
    commissionPayment("TF_Pgarqui", "ARQUITETO"),
    manualPosting("TF_Lancre", true),
    manualPosting("TF_Landeb", false),
};

// Boxes of the table no driver reaches yet, by window, with why.
struct NotWalked {
    const char* window;
    const char* boxes;  // separated by blanks; empty: every box of the window
    const char* why;
};
const NotWalked kNotWalked[] = {
    {"TF_Acompanhamento", "", "no driver yet: the follow-up notes of an order chosen in the consultation"},
    {"TF_Acompanhamento1", "", "no driver yet: the follow-up notes opened from the sales form"},
    {"TF_Boletim", "", "no driver yet: an occurrence report of an order chosen in its picker"},
    {"TF_Bpagar01", "", "no driver yet: the settlement of a payable title"},
    {"TF_Coloca1", "", "no driver yet: the comments of an installation entry"},
    {"TF_Coloca2", "", "no driver yet: the comments of an installation entry's item"},
    {"TF_Coloca3", "", "no driver yet: the comments of an O.S. installation entry"},
    {"TF_Coloca4", "", "no driver yet: the comments of an O.S. installation entry's item"},
    {"TF_Consped", "Edit6 Edit7", "no driver yet: the exchange of an order's item"},
    {"TF_Consped_mdf", "", "no driver yet: a module expanded into a budget"},
    {"TF_ContasP", "", "no driver yet: a payable title of the older payables"},
    {"TF_Entra", "", "no driver yet: the goods receipt of a purchase order"},
    {"TF_Entrada", "", "no driver yet: a purchase order"},
    {"TF_ExcelKv", "", "no driver yet: a supplier's price sheet"},
    {"TF_ExcelQD", "", "no driver yet: a supplier's price sheet"},
    {"TF_Excels", "", "no driver yet: a supplier's price sheet"},
    {"TF_Extras", "", "no driver yet: the posting of an order's extras"},
    {"TF_Lanchec", "", "no driver yet: the cheques of an order after its save"},
    {"TF_Mdcontas", "", "no driver yet: a plan code moved on the payables"},
    {"TF_Medicao_Tolmar", "", "no driver yet: the measurements of an order"},
    {"TF_Movestoque", "", "no driver yet: a stock correction from a stock card"},
    {"TF_OS_COM", "", "no driver yet: the follow-up notes of an O.S. chosen in its search"},
    {"TF_OS_COMI", "", "no driver yet: the notes shared by the O.S. of an order"},
    {"TF_Ordentr", "", "no driver yet: a delivery order of the initial model"},
    {"TF_Ordprod", "", "no driver yet: a production order of the initial model"},
    {"TF_Pendencias", "", "no driver yet: the pending items of an order"},
    {"TF_Projetos_Tolmar", "", "no driver yet: the projects of an order"},
    {"TF_Recebimento", "", "no driver yet: the collection's cheques and comment"},
    {"TF_Transch", "", "no driver yet: the transfer of received cheques"},
    {"TF_Vendas", "Edit22 Edit23 Edit25 Edit27 Edit36 Edit47 Memo3 Memo4 Memo7",
     "no driver yet: the room copy, the joint mark, the quick entry, the profile, the measures' sum, the room "
     "texts and the order's rules"},
    {"TF_Vendas_and", "", "no driver yet: the romaneio of model A"},
    {"TF_Vendas_mod", "", "no driver yet: the module editor"},
    {"TF_Vendas_rm", "Edit4 Edit17", "the item's units, filled by the picker and not typed"},
    {"TF_Vendas_rm", "Edit10", "no driver yet: the carrier's plate"},
    {"TF_Vendas_rmd", "Edit4 Edit17", "the item's units, filled by the picker and not typed"},
    {"TF_Vendas_rmd", "Edit10", "no driver yet: the carrier's plate"},
    {"TfrmCompraDados", "", "no driver yet: a purchase typed or read from an NF-e file"},
    {"frmPagarBaixa", "", "no driver yet: the settlement of a newer payable"},
    {"frmPagarDados", "", "no driver yet: the alteration of a newer payable"},
    {"frmPagarDadosAdd", "", "no driver yet: the entry of a newer payable (supplier and plan pickers)"},
};

bool notWalked(const QString& window, const QString& box)
{
    for (const NotWalked& n : kNotWalked)
        if (window == QLatin1String(n.window) &&
            (!*n.boxes || QString::fromLatin1(n.boxes).split(u' ', Qt::SkipEmptyParts).contains(box)))
            return true;
    return false;
}

// The records of a run, as the box table's conditions read them.
struct Records {
    const char* name;
    const char* change;
};
const Records kRecords[] = {
    {"Default", nullptr},
    {"Firm19", "update EMPRESA set CNPJ = '90.000.019/0001-19'"},
    {"PrintModel7", "update PARAM set N_DIAS_LIM = 7"},
};

bool isWorkTable(const QString& table)
{
    return table.startsWith(QLatin1String("X_"));
}

}  // namespace

class BoxSaveWalk : public BoxSaveWalkTest {
protected:
    // The column holds the text whole: equal to it, or (a memo of notes
    // appended to) holding it.
    bool holds(const QString& table, const QString& column, const QString& text, bool memo)
    {
        const QString where = memo ? QStringLiteral("%1 containing :v") : QStringLiteral("%1 = :v");
        return scalar(QStringLiteral("select count(*) from %1 where ").arg(table) + where.arg(column), {{"v", text}})
                   .toInt() > 0;
    }
    bool isMemo(const QString& table, const QString& column)
    {
        return scalar(QStringLiteral("select f.RDB$FIELD_TYPE from RDB$RELATION_FIELDS rf join RDB$FIELDS f "
                                     "on f.RDB$FIELD_NAME = rf.RDB$FIELD_SOURCE "
                                     "where rf.RDB$RELATION_NAME = :t and rf.RDB$FIELD_NAME = :c"),
                      {{"t", table}, {"c", column}})
                   .toInt() == 261;
    }
};

TEST_P(BoxSaveWalk, WhatIsTypedIsReadBackWholeFromEveryColumn)
{
    const Records* records = nullptr;
    for (const Records& r : kRecords)
        if (QLatin1String(r.name) == QLatin1String(GetParam()))
            records = &r;
    ASSERT_NE(records, nullptr);
    if (records->change)
        exec(QString::fromLatin1(records->change));
    // A master holding every right but the consultation without values
    // (184), which leaves the documents' commands off.
    QString libera(198, u'S');
    libera[183] = u'N';
    apptest::EveryWindow everyWindow(db(), libera);
    walk = &everyWindow;
    QStringList faults;
    QSet<QString> reached;  // window.box
    int windows = 0;
    std::vector<const Driver*> drivers;
    for (const Driver& d : kDrivers)
        drivers.push_back(&d);
    for (const Driver& d : kMoreDrivers)
        drivers.push_back(&d);
    for (const Driver& d : kDocumentDrivers)
        drivers.push_back(&d);
    for (const Driver& d : kEditorDrivers)
        drivers.push_back(&d);
    for (const Driver& d : kParameterDrivers)
        drivers.push_back(&d);
    for (const Driver* dp : drivers) {
        const Driver& d = *dp;
        Walker w(*this, QLatin1String(d.window));
        if (d.before)
            d.before(w);
        bool opened = false;
        // The work tables are read while the window stands, the stored
        // columns once it is closed (what its transaction committed).
        const auto readBack = [&](bool workTables) {
            for (auto it = w.typed.cbegin(); it != w.typed.cend(); ++it) {
                const QString box = it.key();
                reached << QLatin1String(d.window) + u'.' + box;
                for (const kit::ui::BoxColumn* c = kit::ui::boxColumnsBegin(); c != kit::ui::boxColumnsEnd(); ++c) {
                    if (QLatin1String(c->window) != QLatin1String(d.window) || QLatin1String(c->box) != box ||
                        !kit::ui::boxColumnHolds(db(), *c))
                        continue;
                    const QString table = QLatin1String(c->table), column = QLatin1String(c->column);
                    if (isWorkTable(table) != workTables || d.notHere.contains(table + u'.' + column))
                        continue;
                    if (workTables && scalar(QStringLiteral("select count(*) from ") + table).toInt() == 0)
                        continue;
                    if (!holds(table, column, it.value(), isMemo(table, column)))
                        faults << QLatin1String(d.window) + u'.' + box +
                                      QStringLiteral(" (%1 characters): ").arg(it.value().size()) + table + u'.' +
                                      column + QStringLiteral(" does not hold it whole") +
                                      (w.prompts.shown.isEmpty()
                                           ? QString()
                                           : QStringLiteral(" [") + w.prompts.shown.join(u'|') + u']');
                }
            }
        };
        const auto check = [&](QDialog& form) {
            opened = true;
            ++windows;
            kit::ui::Prompts* prompts = kit::ui::installPrompts(&w.prompts);
            kit::ui::ModalHandler* modals = kit::ui::installModalHandler(&w.forms);
            d.save(w, form);
            readBack(true);
            kit::ui::installModalHandler(modals);
            kit::ui::installPrompts(prompts);
        };
        const int notOpened = int(everyWindow.notOpened().size());
        if (d.open)
            everyWindow.openWith(
                QLatin1String(d.window), [&] { d.open(w, &everyWindow.mainWindow()); },
                [&](const QString&, QDialog& form) { check(form); });
        else
            everyWindow.open(QLatin1String(d.opens ? d.opens : d.window),
                             [&](const QString&, QDialog& form) { check(form); });
        if (!opened)
            faults << QLatin1String(d.window) + QStringLiteral(": the window did not open ") +
                          everyWindow.notOpened().mid(notOpened).join(u'|');
        else
            readBack(false);
    }
    // every row of the table holding now is reached, or named as not walked
    QStringList notReached;
    for (const kit::ui::BoxColumn* c = kit::ui::boxColumnsBegin(); c != kit::ui::boxColumnsEnd(); ++c) {
        const QString where = QLatin1String(c->window) + u'.' + QLatin1String(c->box);
        if (reached.contains(where) || !kit::ui::boxColumnHolds(db(), *c))
            continue;
        if (!notWalked(QLatin1String(c->window), QLatin1String(c->box)))
            notReached << where;
    }
    notReached.removeDuplicates();
    RecordProperty("windows", windows);
    RecordProperty("boxes", int(reached.size()));
    EXPECT_EQ(faults, QStringList{}) << faults.join(u'\n').toStdString();
    EXPECT_EQ(notReached, QStringList{}) << "boxes no driver reaches:\n" << notReached.join(u'\n').toStdString();
}

INSTANTIATE_TEST_SUITE_P(Records, BoxSaveWalk, ::testing::Values("Default", "Firm19", "PrintModel7"),
                         [](const ::testing::TestParamInfo<const char*>& i) { return std::string(i.param); });

}  // namespace boxsavewalk
