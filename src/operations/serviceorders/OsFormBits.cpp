/*
 * Gives forms and lists of orders their column descriptions, name boxes, search-field handling and
 * product lookup. The two name-box functions work as a pair: one fills the box with an empty entry
 * first, the other selects a document's name, adding a marked entry when the list lacks it and
 * removing that entry at the next call. The database lookups open their own short transaction, so
 * a caller needs none.
 */
#include "operations/serviceorders/OsFormBits.h"

#include "operations/serviceorders/OsSearchList.h"

#include "kit/db/Query.h"
#include "kit/db/Transaction.h"
#include "kit/text/Format.h"
#include "kit/ui/DateEdit.h"
#include "kit/ui/Prompts.h"

#include <QComboBox>
#include <QKeyEvent>
#include <QLineEdit>
#include <QTimer>

namespace operations::serviceorders {

using kit::db::GridColumn;

GridColumn osColumn(const char* field, const char* title, int width, const QString& format, Qt::Alignment alignment)
{
    return GridColumn{QString::fromLatin1(field), QString::fromUtf8(title), width, format, alignment};
}

// Replaces entries by index, so the vector must already hold at least nine columns.
void projectFirmColumns(QVector<GridColumn>& c)
{
    const QString date = QStringLiteral("dd/MM/yyyy");
    c[4] = osColumn("DT_APEXEC", "AUT. PROJ. EXEC.", 80, date);
    c[5] = osColumn("DTLIBERA", "DT. CONFER.", 80, date);
    c[6] = osColumn("DTAUTORIZA", "DT. AUTORIZ.", 80, date);
    c[7] = osColumn("ENTREGA", "PREV. ENTR.", 80, date);
    c[8] = osColumn("DT_ENTREGA", "DT. ENTREGA", 80, date);
}

QVector<GridColumn> osItemValueColumns()
{
    const QString num = QStringLiteral("#,##0.00");
    return {osColumn("ICMS", "ICMS", 50, num),
            osColumn("TOTAL_ICMS", "TOTAL_ICMS", 60, num),
            osColumn("PRECO_UNIT", "PRECO_UNIT", 70, num),
            osColumn("PRECO_VISTA", "PRECO_VISTA", 70, num),
            osColumn("PRECO_PRAZO", "PRECO_PRAZO", 70, num),
            osColumn("DESCONTO", "DESCONTO", 60, num),
            osColumn("TOTAL_PRAZO", "TOTAL_PRAZO", 70, num),
            osColumn("COMISSAO_VISTA", "COMISSAO_VISTA", 70, num),
            osColumn("COMISSAO_PRAZO", "COMISSAO_PRAZO", 70, num),
            osColumn("MAODEOBRA", "MAODEOBRA", 70, num),
            osColumn("GRUPO", "GRUPO", 100),
            osColumn("TIPO_ITEM", "TIPO_ITEM", 40),
            osColumn("I_VENDAS", "I_VENDAS", 60),
            osColumn("CODCLI", "COD. CLIENTE", 70)};
}

// clear() also drops an entry showStoredName added, so a document's name must be shown again after
// a refill.
void fillNameBox(kit::db::Database& db, QComboBox* box, const QString& sql)
{
    kit::db::Transaction tr(db);
    kit::db::Query q(tr, sql);
    box->clear();
    box->addItem(QString());
    for (q.open(); !q.eof(); q.next())
        box->addItem(q.field(0).asString().trimmed());
}

namespace {
// Marks an entry added for the document shown only.
constexpr int kStoredOnlyRole = Qt::UserRole + 1;
}  // namespace

void showStoredName(QComboBox* box, const QString& name)
{
    // Backwards, because removing an entry shifts the later ones down and a forward loop would
    // skip one.
    for (int i = box->count() - 1; i >= 0; --i)
        if (box->itemData(i, kStoredOnlyRole).toBool())
            box->removeItem(i);
    const QString n = name.trimmed();
    // findText by default matches the whole text and its case, so "abc" does not find "ABC" and is
    // added as an entry of its own.
    int at = n.isEmpty() ? box->findText(QString()) : box->findText(n);
    if (at < 0 && !n.isEmpty()) {
        box->addItem(n);
        at = box->count() - 1;
        box->setItemData(at, true, kStoredOnlyRole);
    }
    box->setCurrentIndex(at);
}

void enableSearchKey(int key, QLineEdit* text1, QLineEdit* text2, QLineEdit* date1, QLineEdit* date2)
{
    // The enabling comes before the focus, since a disabled widget cannot take it. A key other
    // than 1, 2 or 3 disables all four.
    text1->setEnabled(key == 1);
    text2->setEnabled(key == 2);
    date1->setEnabled(key == 3);
    date2->setEnabled(key == 3);
    (key == 1 ? text1 : key == 2 ? text2 : date1)->setFocus();
}

bool periodGiven(kit::ui::DateEdit* first, kit::ui::DateEdit* last, OsSearchList& search)
{
    // The first box without a date ends the check, so at most one message is shown.
    for (kit::ui::DateEdit* edit : {first, last})
        if (!edit->date().isValid()) {
            kit::ui::prompts().information(kit::text::notADate(edit->text()));
            search.close();
            // Passing edit as the context drops the call if the box is destroyed first.
            QTimer::singleShot(0, edit, qOverload<>(&QWidget::setFocus));
            return false;
        }
    return true;
}

bool escapeEmpties(QKeyEvent* e, QWidget* focus, std::initializer_list<QWidget*> header, QComboBox* box)
{
    if (e->key() != Qt::Key_Escape)
        return false;
    // Climbs from the focused widget through its parents, since the focus may sit in a child of a
    // header widget, such as the line edit inside a combo box. A null focus matches nothing.
    for (QWidget* w = focus; w; w = w->parentWidget())
        for (QWidget* h : header)
            if (w == h) {
                box->setCurrentIndex(0);
                e->accept();
                return true;
            }
    return false;
}

ItemProduct itemProduct(kit::db::Database& db, const QVariant& code)
{
    ItemProduct p;
    if (!code.isValid() || code.isNull())
        return p;
    kit::db::Transaction tr(db);
    kit::db::Query q(tr, QStringLiteral("select CODIGO, C_FABRICANTE, LINHA from PRODUTOS where CODIGO = :c"));
    q.bind(QStringLiteral("c"), code);
    q.open();
    if (!q.eof()) {
        p.codigo = q.field(0).asString().trimmed();
        p.fabricante = q.field(1).asString();
        p.linha = q.field(2).asString().trimmed();
    }
    return p;
}

}  // namespace operations::serviceorders
