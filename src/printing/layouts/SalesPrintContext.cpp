/*
 * Takes the sales form's document as it stands when a print is opened, so that the layouts read
 * fields and not widgets. fromForm copies the current records first, then the payment
 * descriptions, then the state of the boxes; later changes on the form do not reach these copies.
 * The database and the work transaction are the exception: they are held as pointers, so the
 * context must not be used after the form is gone. The small accessors turn absent or null values
 * into an empty text, 0 or a null character.
 */
#include "printing/layouts/SalesPrintContext.h"

#include "printing/layouts/FormRows.h"
#include "shell/Switches.h"

#include "sales/form/U_Vendas.h"

#include "shell/U_Abertura.h"

#include "kit/db/Transaction.h"
#include "kit/report/RowSource.h"
#include "kit/text/Format.h"
#include "kit/ui/DocumentScope.h"
#include "kit/ui/RealEdit.h"

#include <QAbstractButton>
#include <QCheckBox>
#include <QComboBox>
#include <QCoreApplication>
#include <QLineEdit>
#include <QPlainTextEdit>

namespace printing::layouts {

namespace {

QVariantMap currentRowOf(const kit::db::DataSet& ds)
{
    // A closed or empty set gives an empty map, which fromForm also uses as the sign to try a
    // query for the texts.
    if (!ds.isActive() || ds.isEmpty())
        return {};
    // The clamp keeps the index from going below the first row, 0.
    return kit::report::rowOf(ds, std::max(ds.recNo(), 0));
}

// The form's boxes by their component names (the widgets' object names), so
// the layouts need nothing of the form's generated header.
template <class W>
W* widget(sales::TF_Vendas& form, const char* name)
{
    // findChild gives null when the name is unknown or the widget is of another class. The helpers
    // below then return false, 0 or an empty text, so a renamed widget shows up as a blank value
    // and not as an error.
    return form.findChild<W*>(QString::fromLatin1(name));
}
bool box(sales::TF_Vendas& form, const char* name)
{
    // QAbstractButton is the common base of radio buttons and check boxes, so one helper serves
    // both.
    auto* b = widget<QAbstractButton>(form, name);
    return b && b->isChecked();
}
double real(sales::TF_Vendas& form, const char* name)
{
    auto* e = widget<kit::ui::RealEdit>(form, name);
    return e ? e->value() : 0.0;
}
QString line(sales::TF_Vendas& form, const char* name)
{
    auto* e = widget<QLineEdit>(form, name);
    return e ? e->text() : QString();
}
QString combo(sales::TF_Vendas& form, const char* name)
{
    auto* c = widget<QComboBox>(form, name);
    // An index of -1 means that nothing is chosen, and then whatever text the box shows is
    // ignored.
    return c && c->currentIndex() >= 0 ? c->currentText() : QString();
}
QString memo(sales::TF_Vendas& form, const char* name)
{
    auto* m = widget<QPlainTextEdit>(form, name);
    return m ? m->toPlainText() : QString();
}

}  // namespace

QChar SalesPrintContext::at(const QString& field, int pos) const
{
    const QString s = param.value(field).toString();
    // Positions count from 1: position 25 is the character at index 24. Position 0, or one past
    // the end of a short parameter, gives a null character.
    return pos >= 1 && pos <= s.size() ? s.at(pos - 1) : QChar();
}

std::optional<int> SalesPrintContext::preprintedHeader() const
{
    return shell::preprintedHeader(param.value(QStringLiteral("CONTROLE")).toString(),
                                   param.value(QStringLiteral("NVIAS")));
}

bool SalesPrintContext::companyIs(const QString& cnpj) const
{
    // The texts are compared as they stand, so the number must be given with the same punctuation
    // as the company record.
    return text(empresa, QStringLiteral("CNPJ")) == cnpj;
}

QString SalesPrintContext::text(const QVariantMap& row, const QString& field)
{
    return textOf(row, field);
}

double SalesPrintContext::number(const QVariantMap& row, const QString& field)
{
    const QVariant v = row.value(field);
    return v.isNull() ? 0.0 : v.toDouble();
}

QString SalesPrintContext::validUntil() const
{
    // A document dated 10 March with 15 in DIAS_ENTREGA is valid until 25 March. Without a stored
    // header there is no date, and the result is empty.
    const QDate data = header.value(QStringLiteral("DATA")).toDate();
    return data.isValid() ? kit::text::formatDate(data.addDays(int(number(param, QStringLiteral("DIAS_ENTREGA")))))
                          : QString();
}

SalesPrintContext SalesPrintContext::fromForm(sales::TF_Vendas& form)
{
    SalesPrintContext c;
    c.db = &form.database();
    c.user = form.user();
    c.work = &form.Transtemp;
    c.libera = form.context().libera;
    c.programFolder = QCoreApplication::applicationDirPath();
    // The session's company record is preferred; the query runs only when the opening form or its
    // set is not there.
    if (shell::F_Abertura && shell::F_Abertura->tEmpresa().isActive())
        c.empresa = currentRowOf(shell::F_Abertura->tEmpresa());
    else
        c.empresa = firstRowOf(*c.db, QStringLiteral("select * from EMPRESA order by CODIGO"));
    c.param = currentRowOf(form.Qy_Param);
    c.texto = currentRowOf(form.Qy_Texto);
    if (c.texto.isEmpty())
        c.texto = firstRowOf(*c.db, QStringLiteral("select * from TEXTOS"));
    // the stored header only of the document on screen: after "Novo" or
    // "Cancelar" the header may still stand on the document left
    if (form.documentScope().storedShown())
        c.header = currentRowOf(form.QY_MOVIMENTO);
    c.cliente = currentRowOf(form.Qy_Cliente);
    // The seller and the architect are found by the text the form shows. Their lists' cursors play
    // no part, so a text that matches no row leaves the record empty.
    c.arquiteto = rowShown(form.Qy_Arquiteto, QStringLiteral("DESCRICAO"), form.architect());
    c.vendedor = rowShown(form.Qy_Funciona, QStringLiteral("NOME"), form.seller());
    // Takes row 0 wherever the cursor stands, since the first instalment is wanted.
    if (form.Qy_ContasR.isActive() && !form.Qy_ContasR.isEmpty())
        c.primeiraReceber = kit::report::rowOf(form.Qy_ContasR, 0);
    {
        // The enclosing block ends this read before the boxes are copied. Codes are stored
        // trimmed, so a look-up needs a trimmed code too.
        kit::db::Transaction tr(*c.db, kit::db::EndAction::Rollback);
        for (const QVariantMap& f : kit::report::queryRows(tr, QStringLiteral("select CODIGO, DESCRI from TABDESH")))
            c.formasPgto.insert(f.value(QStringLiteral("CODIGO")).toString().trimmed(),
                                f.value(QStringLiteral("DESCRI")).toString());
    }

    // From here on, each field takes the value of the widget whose object name is given as a
    // string. The compiler cannot check these names, so field and string have to be kept in step
    // by hand.
    c.RadioButton1 = box(form, "RadioButton1");
    c.RadioButton2 = box(form, "RadioButton2");
    c.RadioButton3 = box(form, "RadioButton3");
    c.Edit1 = line(form, "Edit1");
    c.MaskEdit1 = line(form, "MaskEdit1");
    c.Edit2 = line(form, "Edit2");
    c.Edit16 = line(form, "Edit16");
    c.Edit10 = line(form, "Edit10");
    c.Edit32 = line(form, "Edit32");
    c.Edit11 = line(form, "Edit11");
    c.Edit12 = line(form, "Edit12");
    c.Edit13 = line(form, "Edit13");
    c.Edit36 = line(form, "Edit36");
    // These two come from the same form calls that picked the vendedor and arquiteto rows above,
    // so the shown text and the record agree.
    c.DBLookupComboBox1 = form.seller();
    c.DBLookupComboBox2 = form.architect();
    c.DBLookupComboBox3 = combo(form, "DBLookupComboBox3");
    c.Memo1 = memo(form, "Memo1");
    // The amounts are taken as numbers, not as the text displayed, so the layouts can apply their
    // own masks.
    c.RealEdit9 = real(form, "RealEdit9");
    c.RealEdit10 = real(form, "RealEdit10");
    c.RealEdit11 = real(form, "RealEdit11");
    c.RealEdit12 = real(form, "RealEdit12");
    c.RealEdit13 = real(form, "RealEdit13");
    c.RealEdit15 = real(form, "RealEdit15");
    c.RealEdit23 = real(form, "RealEdit23");
    c.RealEdit26 = real(form, "RealEdit26");
    c.RealEdit59 = real(form, "RealEdit59");
    c.CheckBox1 = box(form, "CheckBox1");
    c.CheckBox9 = box(form, "CheckBox9");
    c.CheckBox10 = box(form, "CheckBox10");
    c.CheckBox11 = box(form, "CheckBox11");
    c.CheckBox12 = box(form, "CheckBox12");
    c.CheckBox13 = box(form, "CheckBox13");
    c.CheckBox14 = box(form, "CheckBox14");
    c.CheckBox15 = box(form, "CheckBox15");
    c.CheckBox16 = box(form, "CheckBox16");
    c.CheckBox17 = box(form, "CheckBox17");
    c.CheckBox28 = box(form, "CheckBox28");
    c.CheckBox19 = box(form, "CheckBox19");
    c.CheckBox20 = box(form, "CheckBox20");
    c.CheckBox23 = box(form, "CheckBox23");
    c.CheckBox30 = box(form, "CheckBox30");
    c.CheckBox31 = box(form, "CheckBox31");
    c.CheckBox34 = box(form, "CheckBox34");
    c.CheckBox35 = box(form, "CheckBox35");
    c.CheckBox40 = box(form, "CheckBox40");
    c.CheckBox46 = box(form, "CheckBox46");
    c.CheckBox49 = box(form, "CheckBox49");
    c.CheckBox59 = box(form, "CheckBox59");
    c.CheckBox50 = box(form, "CheckBox50");
    c.CheckBox51 = box(form, "CheckBox51");
    c.CheckBox52 = box(form, "CheckBox52");
    c.CheckBox53 = box(form, "CheckBox53");
    c.CheckBox54 = box(form, "CheckBox54");
    c.CheckBox55 = box(form, "CheckBox55");
    return c;
}

}  // namespace printing::layouts
