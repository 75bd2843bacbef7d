#include "access/params/ParamStore.h"

#include "kit/db/Error.h"
#include "kit/db/Query.h"
#include "kit/db/RowChanged.h"
#include "kit/text/Format.h"
#include "kit/ui/CommitOrTell.h"
#include "shell/HistoryRow.h"
#include "shell/audit/ArqLog.h"
#include "shell/audit/AuditHeaders.h"

namespace admin::params {

namespace {

QVariantMap currentRow(const kit::db::DataSet& ds)
{
    QVariantMap row;
    if (!ds.isActive() || ds.isEmpty())
        return row;
    for (const QString& f : ds.fieldNames())
        row.insert(f, ds.value(f));
    return row;
}

}  // namespace

QString auditAction(const QDate& day)
{
    return QStringLiteral(" - MODIFICAÇÃO NOS PARAMETROS DO SISTEMA EM  ") + kit::text::formatDate(day);
}

ParamStore::ParamStore(kit::db::Database& db, Editor editor)
    : IBTransaction1(db, kit::db::EndAction::Rollback),
      Qy_Param(IBTransaction1),
      Qy_Financa(IBTransaction1),
      editor_(editor)
{
    Qy_Param.setSql(QStringLiteral("select * from PARAM"));
    Qy_Param.setUpdateTable(QStringLiteral("PARAM"), {QStringLiteral("CODIGO")});
    Qy_Financa.setSql(QStringLiteral("select * from TAB_FINANCA"));
    Qy_Financa.setUpdateTable(QStringLiteral("TAB_FINANCA"), {QStringLiteral("CODIGO")});
    // After a save the editor shows the rows as stored: the columns another
    // seat saved meanwhile included.
    Qy_Param.setReadsBackItsRow(true);
    Qy_Financa.setReadsBackItsRow(true);
}

void ParamStore::open()
{
    Qy_Param.open();
    Qy_Financa.open();
}

void ParamStore::close()
{
    if (Qy_Param.isEditing())
        Qy_Param.cancel();
    Qy_Param.close();
    Qy_Financa.close();
    if (IBTransaction1.isActive())
        IBTransaction1.rollback();
}

QVariantMap ParamStore::param() const
{
    return currentRow(Qy_Param);
}

QVariantMap ParamStore::financa() const
{
    return currentRow(Qy_Financa);
}

void ParamStore::edit()
{
    if (Qy_Param.isActive() && !Qy_Param.isEmpty() && !Qy_Param.isEditing())
        Qy_Param.edit();
}

bool ParamStore::save(const ParamEditor::Changes& c, const Saver& who)
{
    edit();
    if (!Qy_Param.isEditing())
        throw kit::db::DbError(QStringLiteral("O registro de parâmetros não foi encontrado."));
    kit::db::DataSet::TypedEdit typed;
    try {
        for (auto it = c.param.begin(); it != c.param.end(); ++it)
            Qy_Param.setValue(it.key(), it.value());
        typed = Qy_Param.typedEdit();
        Qy_Param.post();

        const bool created = Qy_Financa.isEmpty();
        if (created) {
            Qy_Financa.append();
            Qy_Financa.setValue(QStringLiteral("CODIGO"),
                                static_cast<qint64>(kit::db::maxPlusOne(IBTransaction1, QStringLiteral("TAB_FINANCA"),
                                                                        QStringLiteral("CODIGO"))));
        } else {
            Qy_Financa.first();
            Qy_Financa.edit();
        }
        for (auto it = c.financa.begin(); it != c.financa.end(); ++it)
            if (created || c.financaEdited.contains(it.key()))
                Qy_Financa.setValue(it.key(), it.value());
        Qy_Financa.post();

        if (editor_ == Editor::Parametro)
            shell::appendAuditEntry(IBTransaction1, {who.userCode, who.userName}, shell::audit::kParametrosDoSistema,
                                    auditAction(who.when.date()), who.when);
        else
            shell::writeHistoryRow(IBTransaction1, who.userCode, kHistoryPlace, kHistoryText);
    } catch (const kit::db::RowChangedError&) {
        // Another seat saved the same columns since this seat read them:
        // saving again from the same reading would be refused the same way
        // for good, and the editor has no "Cancelar". The edit ends and both
        // rows are read again; the screen puts what its user changed back
        // over them and edits again.
        if (IBTransaction1.isActive())
            IBTransaction1.rollback();
        Qy_Financa.cancel();
        Qy_Param.cancel();
        Qy_Param.refresh();
        Qy_Financa.refresh();
        throw;
    } catch (...) {
        if (IBTransaction1.isActive())
            IBTransaction1.rollback();
        if (Qy_Financa.isEditing())
            Qy_Financa.cancel();
        if (!Qy_Param.isEditing()) {
            // the row was posted in memory: read again what is stored and
            // leave it in edit with the values the operator chose
            Qy_Param.refresh();
            Qy_Param.edit();
        }
        throw;
    }
    // Refused at the commit: nothing was stored; the parameters stay in
    // editing with what was chosen over the row as stored (the editor hands
    // the finance row's changes again at the next save).
    if (kit::ui::commitOrTell(IBTransaction1, kit::ui::KeepOpen::No))
        return true;
    Qy_Param.reopenEdit(typed);
    return false;
}

}  // namespace admin::params
