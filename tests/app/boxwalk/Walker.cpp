/*
 * Types into the boxes of a dialog, presses its buttons and stores the database rows that the
 * window drivers start from. Generated text is filled to the box's limit and ends in a marker
 * drawn from counters shared by the whole file, and what the box then shows is kept in `typed`
 * under the box's name for later comparison. A run starts with `startRun`, then a driver's rows
 * are stored, then its window is worked. Scripts that answer nested dialogs must be registered
 * before the click that opens them.
 */
#include "Walker.h"

#include "../../kit/ui/Keys.h"

#include "kit/ui/BoxLimit.h"
#include "kit/ui/DateEdit.h"
#include "kit/ui/RealEdit.h"
#include "sales/form/U_Vendas.h"

#include <QAbstractButton>
#include <QAction>
#include <QComboBox>
#include <QCoreApplication>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QTextEdit>
#include <QValidator>

namespace boxsavewalk {

namespace {

// Shared by typed boxes and by texts stored through `textOf`, so a stored text and a typed one
// draw different markers.
int markerCount = 0;
int shortCount = 0;

// What a box of `limit` characters is typed with: the limit, ending in a
// marker of its own ("#" and the run's count in base 36; "9" and the count
// for a box of digits). A box too short for a fill before its marker is
// typed with a count of its own, as many characters as the box takes: no
// two boxes of a run are typed alike, so a cut never reads back as what
// another box stored.
QString textFor(int limit, bool digits)
{
    // A box without a limit still needs a finite text.
    if (limit >= kit::ui::kNoBoxLimit)
        limit = 400;
    const int base = digits ? 10 : 36;
    // The count goes up even when the box proves too short for the marker. As the first text of a
    // run, a limit of 10 gives "BBBBBBBB#1", or "1111111191" for digits.
    const QString marker =
        (digits ? QStringLiteral("9") : QStringLiteral("#")) + QString::number(++markerCount, base).toUpper();
    const QChar fill = digits ? u'1' : QChar(u'A' + markerCount % 26);
    if (limit > marker.size())
        return QString(limit - marker.size(), fill) + marker;
    // With the first short count a box of 2 gets "01". Once the count outgrows the box, `right`
    // keeps its last digits.
    return QString::number(++shortCount, base).toUpper().rightJustified(limit, u'0').right(limit);
}

// Asks the validator about a letter instead of looking at its class. Only Invalid counts: an
// Intermediate answer means a letter may still be typed.
bool takesOnlyDigits(const QLineEdit* e)
{
    if (!e || !e->validator())
        return false;
    QString probe = QStringLiteral("A");
    int pos = 0;
    return e->validator()->validate(probe, pos) == QValidator::Invalid;
}

}  // namespace

// Resetting makes a run type the same texts each time. Called in the middle of a run, it would
// hand out markers already used.
void Walker::startRun()
{
    markerCount = 0;
    shortCount = 0;
}

QString Walker::textOf(int width, bool digits)
{
    return textFor(width, digits);
}

// Clears the box, then types as far as its limit; `digits` forces digits where no validator asks
// for them.
void Walker::type(QDialog& form, const char* box, bool digits)
{
    QWidget* w = find<QWidget>(form, box);
    if (!w)
        return;
    // EXPECT only records the failure, so typing goes on in a disabled box.
    EXPECT_TRUE(w->isEnabled()) << window_.toStdString() << "." << box << " is closed to typing";
    QString shown;
    if (auto* c = qobject_cast<QComboBox*>(w)) {
        c->setEditText(QString());
        // `lineEdit()` is null for a combo box that isn't editable, so `box` must name an editable
        // one.
        c->lineEdit()->setFocus();
        uitest::type(c->lineEdit(), textFor(kit::ui::boxLimit(c), false));
        shown = c->currentText();
    } else if (auto* e = qobject_cast<QLineEdit*>(w)) {
        e->setFocus();
        e->selectAll();
        e->del();
        uitest::type(e, textFor(e->maxLength(), digits || takesOnlyDigits(e)));
        // Read back from the box, so a cut made while typing is part of the record. It is taken
        // before the queued events run.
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

// For a text the driver must know beforehand, such as a product's code. Here the box is read after
// the queued events, so a change they make is recorded too.
void Walker::typeText(QDialog& form, const char* box, const QString& text)
{
    auto* e = find<QLineEdit>(form, box);
    if (!e)
        return;
    EXPECT_TRUE(e->isEnabled()) << window_.toStdString() << "." << box << " is closed to typing";
    e->setFocus();
    e->selectAll();
    e->del();
    uitest::type(e, text);
    QCoreApplication::processEvents();
    typed.insert(QLatin1String(box), e->text());
}

// False means the button is missing or disabled. A slot connected directly, with any modal dialog
// it opens, finishes before `click()` returns.
bool Walker::click(QDialog& form, const char* button)
{
    auto* b = find<QAbstractButton>(form, button);
    if (!b || !b->isEnabled())
        return false;
    b->click();
    QCoreApplication::processEvents();
    return true;
}

// Gives the box focus first, since `clearFocus` on a widget without it would send no focus-out
// event to the handlers waiting for the exit.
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

// Sets the text without key events and leaves `typed` alone, so a driver that wants it compared
// must record it itself.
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
            // `setCurrentIndex` doesn't emit the activated signals, which Qt keeps for a user's
            // choice, so they are sent by hand for the slots that listen to them.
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

// ---- the rows the drivers work on ----------------------------------------

void account(Walker& w)
{
    // `matching` makes Firebird look for the existing row by CONTA instead of the primary key, so
    // a repeat updates account 100.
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
    // The budget names client 1, PEDRO and product 10, so their rows go in first.
    salesRows(w);
    w.exec(
        QStringLiteral("update or insert into MOVIMENTO (CODIGO, TIPO, DATA, CODCLI, NOMCLI, VENDEDOR) values "
                       "(50, '1', current_date, '1', 'ANA', 'PEDRO')"));
    w.exec(
        QStringLiteral("update or insert into MOVIMENTO1 (I_VENDAS, N_VENDAS, TIPO, COD_PRODUTO, DESCRICAO, QTDE, "
                       "TOTAL_VISTA) values (5001, 50, '1', '10', 'GRANITO PRETO', 1, 500)"));
}

// Null when the form holds no action of that name.
QAction* action(QDialog& f, const char* name)
{
    return f.findChild<QAction*>(QLatin1String(name));
}

// The sales form's client search choosing client 1; its product picker
// choosing the granite, as they write into the form.
void salesPickers(Walker& w)
{
    // The scripts write into `F_Vendas`, not into the dialog they are given, so the sales form
    // must exist when they run.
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
        // The fields read below come from the row this stands on, so product 10 must be stored
        // first, as `salesRows` does.
        v.Qy_Produtos.locate(QStringLiteral("CODIGO"), 10);
        v.findChild<QLineEdit*>(QStringLiteral("Edit3"))
            ->setText(v.Qy_Produtos.field(QStringLiteral("DESCRICAO")).asString());
        v.findChild<QLineEdit*>(QStringLiteral("Edit4"))->setText(v.Qy_Produtos.field(QStringLiteral("UN")).asString());
        v.findChild<kit::ui::RealEdit*>(QStringLiteral("RealEdit5"))
            ->setValue(v.Qy_Produtos.field(QStringLiteral("VL_VENDA")).asDouble());
        // Opens the three boxes a driver fills next for the item.
        for (const char* m : {"RealEdit1", "RealEdit2", "RealEdit3"})
            v.findChild<QWidget*>(QLatin1String(m))->setEnabled(true);
        d.accept();
        return int(QDialog::Accepted);
    });
}

// A service order (40) of order 1532 with one item, for its editors; a
// carrier.
void storedServiceOrder(Walker& w)
{
    w.exec(
        QStringLiteral("update or insert into MOVENTREGA (CODIGO, TIPO, N_VENDA, SEQUENCIA, ORC_ORIGEM, CODCLI, "
                       "NOMCLI, VENDEDOR, DATA, OBRA) values (40, '1', 1532, 1, '1532/1', '1', 'ANA', 'PEDRO', "
                       "'2025-03-01', 'EDIFICIO SOL')"));
    // N_VENDAS 40 ties the item to the order above. Client 1 and product 10 are only named here; a
    // driver needing their rows must store them itself.
    w.exec(
        QStringLiteral("update or insert into MOVENTREGA1 (I_VENDAS, N_VENDAS, TIPO, TIPO_ITEM, QTDE, DESCRICAO, "
                       "COD_PRODUTO, AMBIENTE, COD_ITEM, ITEM_SERV, PRECO_UNIT, TOTAL_VISTA, UM, UN) values (502, 40, "
                       "'1', '2', 1, 'PECA', '10', 'COZINHA', 1502, 1, 100, 100, 'UN', 'UN#9')"));
    w.exec(
        QStringLiteral("update or insert into NFE_TRANSPORTE (CODIGO, NOME, PLACA) values (1, 'TRANSLOG', "
                       "'ABC1D23')"));
}

}  // namespace boxsavewalk
