/*
 * Holds the data behind the module editor and carries out what is done to its items. The lists and
 * the header are read through IBTransaction1, while the scratch items are written through
 * Transtemp, so ending one leaves the other alone. open() has to run first, since it fills the
 * lists from which confirm() takes the product and the group. ItemModo, set from outside, decides
 * whether confirm() edits a row or appends one.
 */
#include "sales/modules/ModuleEditor.h"

#include "sales/load/SoldKind.h"
#include "sales/modules/ModuleTexts.h"

#include "registers/products/ProductColumns.h"

#include "kit/db/Query.h"
#include "kit/ui/CommitOrTell.h"
#include "kit/ui/Prompts.h"

namespace sales::modules {

namespace {

// Text that is not a number gives 0, as toInt does on failure.
int userNumberOf(const registers::Context& ctx)
{
    return ctx.userCode.trimmed().toInt();
}

// Closing first makes open() run the query afresh, even when the text is the same as before.
void reopenOn(kit::db::DataSet& ds, const QString& sql)
{
    ds.close();
    ds.setSql(sql);
    ds.open();
}

}  // namespace

// Members are built in the order the header declares them, so both transactions must stay declared
// ahead of the scratch tables and data sets that take them. The user number is read from the `ctx`
// parameter because ctx_ is declared last and does not exist yet at that point.
ModuleEditor::ModuleEditor(const registers::Context& ctx)
    : IBTransaction1(ctx.database(), kit::db::EndAction::Rollback),
      Transtemp(ctx.database()),
      scratch(Transtemp, userNumberOf(ctx)),
      tMovitemp(Transtemp),
      Qy_Produtos(IBTransaction1),
      Qy_Servico(IBTransaction1),
      Qy_Funciona(IBTransaction1),
      Qy_Param(IBTransaction1),
      QY_MOVIMENTO(IBTransaction1),
      ctx_(ctx)
{
    QY_MOVIMENTO.setSql(QStringLiteral("select CODIGO, DESCRICAO, CODTIT, OBS from MODULO where CODIGO = :codigo"));
}

ModuleEditor::~ModuleEditor() = default;

void ModuleEditor::open()
{
    reopenOn(Qy_Param, QStringLiteral("select * from PARAM"));
    reopenOn(Qy_Produtos,
             QStringLiteral("select %1 from PRODUTOS").arg(registers::productColumnsWithoutPicture(IBTransaction1)));
    reopenOn(Qy_Servico, QStringLiteral("select * from SERVICO Order By Descricao"));
    reopenOn(Qy_Funciona, QStringLiteral("select * from FUNCIONARIOS where SETOR = '1' Order By Nome"));
    Qy_Funciona.first();
    openHeader({});
    reopenItems();
}

void ModuleEditor::close()
{
    // The data sets are closed before the transactions they read through are ended. The methods
    // here only read through IBTransaction1, so its rollback loses none of their work.
    for (kit::db::DataSet* ds : {&tMovitemp, &Qy_Produtos, &Qy_Servico, &Qy_Funciona, &Qy_Param, &QY_MOVIMENTO})
        ds->close();
    Transtemp.commit();
    IBTransaction1.rollback();
}

// Returned untrimmed, unlike indSer(), because m2Decimals() picks a character by its position and
// trimming would shift it.
QString ModuleEditor::controle() const
{
    return Qy_Param.isActive() && !Qy_Param.isEmpty() ? Qy_Param.field(QStringLiteral("CONTROLE")).asString()
                                                      : QString();
}

QString ModuleEditor::indSer() const
{
    return Qy_Param.isActive() && !Qy_Param.isEmpty() ? Qy_Param.field(QStringLiteral("IND_SER")).asString().trimmed()
                                                      : QString();
}

int ModuleEditor::m2Decimals() const
{
    const QString c = controle();
    // Index 8 is the ninth character: "FFFFFFFFV" gives 2 decimals, while a text of eight
    // characters or another letter in that place gives 6.
    return c.size() >= 9 && c.at(8) == u'V' ? 2 : 6;
}

void ModuleEditor::clearScratch()
{
    loadedVersion.clear();
    kit::ui::writeOrTell(Transtemp, [this] {
        scratch.clear(ScratchTable::Items);
        scratch.clear(ScratchTable::Instalments);
    });
    // Read again whether or not the deletion went through, so the list shows the rows that really
    // remain.
    reopenItems();
}

void ModuleEditor::reopenItems()
{
    scratch.openItems(tMovitemp, ItemOrder::ByKey);
    tMovitemp.first();
}

int ModuleEditor::itemCount() const
{
    return tMovitemp.isActive() ? tMovitemp.recordCount() : 0;
}

void ModuleEditor::openHeader(const QVariant& code)
{
    headerCode_ = code;
    QY_MOVIMENTO.close();
    // Code 0 stands for no module, so the data set is still opened and hasModule() answers from
    // its being empty. headerCode_ keeps the code as it was given, for reopenHeader().
    QY_MOVIMENTO.bind(QStringLiteral("codigo"), code.isValid() && !code.isNull() ? code : QVariant(0));
    QY_MOVIMENTO.open();
}

void ModuleEditor::reopenHeader()
{
    openHeader(headerCode_);
}

bool ModuleEditor::hasModule() const
{
    return QY_MOVIMENTO.isActive() && !QY_MOVIMENTO.isEmpty();
}

QVariant ModuleEditor::moduleCode() const
{
    return hasModule() ? QY_MOVIMENTO.value(QStringLiteral("CODIGO")) : QVariant();
}

QString ModuleEditor::remarks() const
{
    return hasModule() ? QY_MOVIMENTO.field(QStringLiteral("OBS")).asString() : QString();
}

QByteArray ModuleEditor::picture()
{
    return registers::pictureOf(IBTransaction1, QStringLiteral("MODULO"), moduleCode());
}

bool ModuleEditor::confirm(const ModuleLine& line, const QVariant& alteredRow)
{
    if (line.description.trimmed().isEmpty() || !Qy_Produtos.isActive() || Qy_Produtos.isEmpty()) {
        kit::ui::prompts().information(kNecessarioProduto);
        return false;
    }
    ProductFacts product = ProductFacts::fromProduct(Qy_Produtos);
    const QString group = Qy_Servico.isActive() && !Qy_Servico.isEmpty()
                              ? Qy_Servico.field(QStringLiteral("DESCRICAO")).asString()
                              : QString();
    // With no rows in the list, mode "3" falls back to appending. Without a valid alteredRow the
    // edit lands on the current row. Otherwise the locate below also moves the list, and must come
    // before the kind check, which reads the row the list then stands on.
    const bool altering = ItemModo == QLatin1String("3") && !tMovitemp.isEmpty();
    // The item the alteration began on, never the one the list stands on.
    if (altering && alteredRow.isValid() && !alteredRow.isNull() &&
        !tMovitemp.locate(QStringLiteral("COD1"), alteredRow)) {
        kit::ui::prompts().information(kItemAlteradoNaoExiste);
        return false;
    }
    // An item altered or repeated (F5) whose product was put out of use
    // since ("5" in the register, which keeps no record of its kind) is still
    // what the item was: a stone stays a stone, gaining by its area.
    if (product.kind == QLatin1String("5") && tMovitemp.isActive() && !tMovitemp.isEmpty() &&
        tMovitemp.field(QStringLiteral("COD_PRODUTO")).asString().trimmed() == product.code.trimmed())
        product.kind = soldKind(tMovitemp.field(QStringLiteral("LINHA")).asString());
    qint64 cod1 = 0;
    const bool written = kit::ui::writeOrTell(
        Transtemp,
        [&] {
            if (altering)
                tMovitemp.edit();
            else
                tMovitemp.append();
            // Only the columns present in the map are written. On an alteration ICMS is absent
            // from it, so the row keeps its stored value.
            const QVariantMap cols = moduleItemColumns(line, product, group, !altering, m2Decimals(), user());
            for (auto it = cols.begin(); it != cols.end(); ++it)
                tMovitemp.setValue(it.key(), it.value());
            tMovitemp.post();
            // Taken after the post, so that it is the stored row's key. It is needed because
            // reopenItems() puts the list back on its first row.
            cod1 = tMovitemp.field(QStringLiteral("COD1")).asInt64();
        },
        kit::ui::KeepOpen::Yes);
    // A row still being edited is cancelled before the list is closed and read again. ItemModo is
    // left as it was, so confirming once more is still an alteration.
    if (!written) {
        if (tMovitemp.isEditing())
            tMovitemp.cancel();
        reopenItems();
        return false;
    }
    reopenItems();
    tMovitemp.locate(QStringLiteral("COD1"), QVariant::fromValue(cod1));
    ItemModo.clear();
    return true;
}

bool ModuleEditor::removeCurrent()
{
    if (!tMovitemp.isActive() || tMovitemp.isEmpty())
        return false;
    if (!kit::ui::prompts().confirm(kConfirmaExclusaoItem))
        return false;
    const bool removed = kit::ui::writeOrTell(
        Transtemp, [this] { tMovitemp.remove(); }, kit::ui::KeepOpen::Yes, kErroExclusaoItem);
    // After a failure the list may no longer match the table.
    if (!removed)
        reopenItems();
    return removed;
}

// confirm() takes the product and group these lists stand on, which is why they follow the item.
void ModuleEditor::standOnCurrentItem()
{
    if (!tMovitemp.isActive() || tMovitemp.isEmpty())
        return;
    bool ok = false;
    // The item keeps the product code as text but the list is searched by number, so " 0123" looks
    // for 123. Text that is not a number leaves the product list where it stood.
    const int product = tMovitemp.field(QStringLiteral("COD_PRODUTO")).asString().trimmed().toInt(&ok);
    if (ok && Qy_Produtos.isActive())
        Qy_Produtos.locate(QStringLiteral("CODIGO"), product);
    const QVariant group = tMovitemp.value(QStringLiteral("ITEM_SERV"));
    if (!group.isNull() && Qy_Servico.isActive())
        Qy_Servico.locate(QStringLiteral("CODIGO"), group);
}

// Answers from the row Qy_Funciona stands on. That is the first name only because open() sorts by
// Nome and goes to the first row, so code that moves this list changes the answer.
QString ModuleEditor::firstSeller() const
{
    return Qy_Funciona.isActive() && !Qy_Funciona.isEmpty() ? Qy_Funciona.field(QStringLiteral("NOME")).asString()
                                                            : QString();
}

}  // namespace sales::modules
