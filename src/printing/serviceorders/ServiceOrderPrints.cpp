/*
 * Carries out the editor's prints: work rows are refilled and committed first, then showLayout
 * runs the layout chosen from the context. The document print and the measuring form rebuild the
 * rooms beforehand, while the label prints fill label rows from the user's items instead.
 * Authorisation is read from the stored order at print time, and a refused print ends with a
 * message before it writes any work rows. The two prints that take the context by non-const
 * reference clear CheckBox5 once they are done.
 */
#include "printing/serviceorders/ServiceOrderPrints.h"

#include "printing/dispatch/PrintWorkTables.h"
#include "printing/layouts/FormRows.h"
#include "printing/serviceorders/LabelRows.h"
#include "printing/serviceorders/ServiceOrderLayouts.h"
#include "printing/serviceorders/ServiceOrderPrintPlan.h"
#include "shell/Session.h"
#include "shell/routines/SeatSettings.h"

#include "kit/db/Query.h"
#include "kit/db/Transaction.h"
#include "kit/report/RowSource.h"
#include "kit/text/Format.h"
#include "kit/ui/Prompts.h"

namespace printing::serviceorders {

namespace {

// Gives an empty map for a closed or empty data set, which is what makes forSession fall back to
// the first EMPRESA row.
QVariantMap sessionRowOf(const kit::db::DataSet& ds)
{
    if (!ds.isActive() || ds.recordCount() == 0)
        return {};
    return kit::report::rowOf(ds, ds.recNo());
}

// Step one of every document print: the user's rooms rebuilt from the items.
void rebuildRooms(const ServiceOrderPrintContext& ctx)
{
    kit::db::Transaction tr(*ctx.db);
    PrintWorkTables tables(tr, ctx.user);
    tables.buildRooms(documentItems(tr, ctx.user));
    tr.commit();
}

// The stored header's status: a print follows what the other seats have
// authorised, not what the editor loaded.
bool orderAuthorised(const ServiceOrderPrintContext& ctx)
{
    kit::db::Transaction tr(*ctx.db, kit::db::EndAction::Rollback);
    kit::db::Query q(tr, QStringLiteral("select AUTORIZA from MOVENTREGA where CODIGO = :codigo"));
    q.bind(QStringLiteral("codigo"), ctx.CODIGO);
    q.open();
    // An order with no stored row counts as not authorised, as does any value other than exactly
    // "1".
    return !q.eof() && q.field(QStringLiteral("AUTORIZA")).asString() == QStringLiteral("1");
}

// The labels after the layout with values: the pieces of the goods it
// lists, each under the item number it prints beside them (its services
// numbered, unlabelled), so a label leads to its line on that sheet.
QVector<NumberedItem> piecesOfTheValuesLayout(const ServiceOrderPrintContext& ctx, const QVector<QVariantMap>& items)
{
    QVector<NumberedItem> pieces;
    int number = 0;
    for (const QVariantMap& i : items) {
        if (!valuesLayoutLists(ctx, i))
            continue;
        // The number advances for every listed item, labelled or not, and stands still for items
        // the layout leaves out. With CheckBox9 ticked and CONTROLE 46 not V, items of LINHA "1",
        // "3" and "2" are numbered 1, 2 and 3, and the pieces returned carry 1 and 3.
        ++number;
        if (i.value(QStringLiteral("LINHA")).toString() < QStringLiteral("3"))
            pieces.push_back({i, number});
    }
    return pieces;
}

}  // namespace

ServiceOrderPrintContext ServiceOrderPrintContext::forSession(kit::db::Database& db, int user)
{
    // Only the session side is filled in here; the document's keys, texts and boxes keep their
    // defaults until the caller sets them. The context holds a plain pointer to the database,
    // which must therefore outlive it.
    ServiceOrderPrintContext c;
    c.db = &db;
    c.user = user;
    if (shell::Session* s = shell::currentSession())
        c.empresa = sessionRowOf(s->tEmpresa);
    if (c.empresa.isEmpty())
        c.empresa = firstRowOf(db, QStringLiteral("select first 1 * from EMPRESA order by CODIGO"));
    // The editor reads its switches from its own copy of PARAM, read when it
    // opens: read afresh here.
    c.param = firstRowOf(db, QStringLiteral("select first 1 * from PARAM"));
    c.labelLogoPath = shell::seat::labelLogoPath();
    return c;
}

bool ServiceOrderPrintContext::controleIs(int pos, QChar letter) const
{
    return kit::text::charAt(textOf(param, QStringLiteral("CONTROLE")), pos) == letter;
}

bool ServiceOrderPrintContext::controle1Is(int pos, QChar letter) const
{
    return kit::text::charAt(textOf(param, QStringLiteral("CONTROLE1")), pos) == letter;
}

QString ServiceOrderPrintContext::companyCnpj() const
{
    return textOf(empresa, QStringLiteral("CNPJ"));
}

void imprimir(ServiceOrderPrintContext& ctx, QWidget* owner)
{
    rebuildRooms(ctx);
    // Kept for the label step below, which depends on the layout that was printed.
    const QString layout = documentLayout(ctx);
    showLayout(layout, ctx, owner);

    if (ctx.CheckBox10) {
        kit::db::Transaction tr(*ctx.db);
        kit::db::Query q(tr, QStringLiteral("select count(*) from PROJETOS where OS = :os"));
        q.bind(QStringLiteral("os"), ctx.CODIGO);
        q.open();
        const bool drawings = q.field(0).asInt() > 0;
        // The count is finished and its transaction ended before the preview opens, so none of
        // this stays open while the user reads the drawings.
        q.close();
        tr.rollback();
        if (drawings)
            showLayout(drawingsLayout(ctx), ctx, owner);
    }

    if (valuesLayout(layout) && ctx.CheckBox6) {
        // The label rows are filled once and committed, then every label layout in the list is
        // shown from that one filling.
        kit::db::Transaction tr(*ctx.db);
        fillLabelsPerPiece(tr, ctx.user, piecesOfTheValuesLayout(ctx, documentItems(tr, ctx.user)));
        tr.commit();
        for (const QString& labels : pieceLabelLayouts(ctx))
            showLayout(labels, ctx, owner);
    }
    // Cleared last because the layouts shown above still read the box through the context.
    ctx.CheckBox5 = false;
}

void formularioParaMedicao(ServiceOrderPrintContext& ctx, QWidget* owner)
{
    rebuildRooms(ctx);
    if (measurementFormPrinted(ctx))
        showLayout(QStringLiteral("TF_Impedido_bs3"), ctx, owner);
    // Unticked even when the switches suppress the form and nothing was shown.
    ctx.CheckBox5 = false;
}

void imprimirEtiquetas(const ServiceOrderPrintContext& ctx, QWidget* owner)
{
    // One switch, CONTROLE1 27, decides both things: with V the order must be authorised and
    // labels go one per piece; otherwise they go one per item with no authorisation check.
    const bool perPiece = labelsPerPiece(ctx);
    if (perPiece && !orderAuthorised(ctx)) {
        kit::ui::prompts().information(QStringLiteral("O.S. não autorizada"));
        return;
    }
    kit::db::Transaction tr(*ctx.db);
    const QVector<QVariantMap> items = productItems(documentItems(tr, ctx.user));
    if (perPiece)
        fillLabelsPerPiece(tr, ctx.user, items);
    else
        fillLabelsPerItem(tr, ctx.user, items);
    tr.commit();
    showLayout(labelsOnlyLayout(ctx), ctx, owner);
}

void imprimirEtiquetasLogo(const ServiceOrderPrintContext& ctx, bool withLogo, QWidget* owner)
{
    kit::db::Transaction tr(*ctx.db);
    const QVector<QVariantMap> items = documentItems(tr, ctx.user);
    // Tested on the unfiltered rows, before productItems narrows them, so the warning means that
    // the user has no item rows at all.
    if (items.isEmpty()) {
        tr.rollback();
        kit::ui::prompts().warning(QStringLiteral("Selecione uma OS para imprimir etiquetas..."));
        return;
    }
    fillLabelsPerItem(tr, ctx.user, productItems(items));
    tr.commit();
    showLayout(withLogo ? QStringLiteral("RelEtiquetaImp") : QStringLiteral("relEtiquetaSemLogo"), ctx, owner);
}

}  // namespace printing::serviceorders

namespace printing::serviceorders {

void romaneioDeEntrega(const ServiceOrderPrintContext& ctx, QWidget* owner)
{
    // Authorisation is tested before the kind of document, so an unauthorised service order gets
    // this message and not the one about delivery.
    if (ctx.controle1Is(27, u'V') && !orderAuthorised(ctx)) {
        kit::ui::prompts().information(QStringLiteral("O.S. Não autorizada"));
        return;
    }
    if (ctx.TIPO != QStringLiteral("2")) {
        kit::ui::prompts().information(QStringLiteral("Ordem de Serviço não liberada para entrega..."));
        return;
    }
    // The service-order editors choose a measurer, not an architect: the
    // romaneio names the architect the document was sold with.
    ServiceOrderPrintContext romaneio = ctx;
    {
        // The inner block ends this read transaction before imprimirRomaneio starts one of its own
        // to rebuild the rooms.
        kit::db::Transaction tr(*ctx.db, kit::db::EndAction::Rollback);
        romaneio.DBLookupComboBox2 =
            kit::db::scalar(tr, QStringLiteral("select ARQUITETO from MOVENTREGA where CODIGO = :codigo"),
                            {{QStringLiteral("codigo"), ctx.CODIGO}})
                .toString();
    }
    // Drops the architect's row carried over from the caller, so it cannot disagree with the
    // ARQUITETO value just read. Only the local copy changes; the caller's context is const.
    romaneio.arquiteto.clear();
    imprimirRomaneio(romaneio, owner);
}

void imprimirRomaneio(const ServiceOrderPrintContext& ctx, QWidget* owner)
{
    // The romaneio editor's entry point and the last step of romaneioDeEntrega. It tests neither
    // authorisation nor TIPO, so a caller that needs those checks must make them first.
    rebuildRooms(ctx);
    showLayout(QStringLiteral("TF_Impedido_rm"), ctx, owner);
}

}  // namespace printing::serviceorders
