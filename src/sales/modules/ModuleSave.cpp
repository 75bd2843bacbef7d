#include "sales/modules/ModuleSave.h"

#include "sales/modules/ModuleRows.h"
#include "sales/modules/ModuleTexts.h"

#include "kit/db/Error.h"
#include "kit/db/Query.h"
#include "kit/db/StoredVersion.h"
#include "kit/db/Transaction.h"
#include "kit/db/UpdateOne.h"
#include "kit/text/Money.h"
#include "kit/ui/CommitOrTell.h"

#include <QMetaType>

namespace sales::modules {

namespace {

// A number of the scratch row as the stored item's NUMERIC keeps it: exact
// to its scale, never through a binary fraction; a null stays null.
QVariant asStoredNumber(const QVariant& v)
{
    if (v.isNull() || !v.isValid())
        return {};
    if (v.typeId() == QMetaType::Double)
        return kit::text::Money::fromDouble(v.toDouble());
    return v;
}

QVariant titleNumber(const QString& text)
{
    bool ok = false;
    const int n = text.trimmed().toInt(&ok);
    return ok ? QVariant(n) : QVariant();
}

const QStringList& moduleVersionParts()
{
    static const QStringList parts{QStringLiteral("select count(*), max(COD1) from MODULO1 where N_VENDAS = :c"),
                                   QStringLiteral("select CODTIT, DESCRICAO, OBS from MODULO where CODIGO = :c")};
    return parts;
}

}  // namespace

QString storedModuleVersion(kit::db::Transaction& tr, const QVariant& code)
{
    return kit::db::storedVersion(tr, moduleVersionParts(), {{QStringLiteral("c"), code}});
}

std::optional<int> ModuleSave::save(const ModuleSaveInput& in)
{
    kit::db::Transaction tr(db_);
    int code = 0;
    const bool saved = kit::ui::writeOrTell(tr, [&] {
        const QVariantMap header{{QStringLiteral("CODTIT"), titleNumber(in.titleCode)},
                                 {QStringLiteral("DESCRICAO"), in.name},
                                 {QStringLiteral("OBS"), in.remarks}};
        if (in.newModule) {
            code = int(kit::db::nextValue(tr, kGenModulo));
            Row row = header;
            row.insert(QStringLiteral("CODIGO"), code);
            insertRow(tr, QStringLiteral("MODULO"), row);
        } else {
            code = in.code.toInt();
            const QVariantMap key{{QStringLiteral("c"), code}};
            // The module is taken before it is compared with the copy: a save
            // of it on another seat waits for this one, or has already stored
            // what the comparison sees. Gone or changed since the load, the
            // seat's copy would undo that seat's work: nothing is written.
            kit::db::updateOne(tr, QStringLiteral("update MODULO set CODIGO = CODIGO where CODIGO = :c"), key);
            kit::db::refuseIfChangedSince(tr, in.loadedVersion, moduleVersionParts(), key);
            QVariantMap p = header;
            p.insert(QStringLiteral("c"), code);
            kit::db::execute(tr,
                             QStringLiteral("update MODULO set CODTIT = :CODTIT, DESCRICAO = :DESCRICAO, "
                                            "OBS = :OBS where CODIGO = :c"),
                             p);
            kit::db::execute(tr, QStringLiteral("delete from MODULO1 where N_VENDAS = :c"), key);
        }

        const QVector<Row> items =
            readRows(tr, QStringLiteral("select * from X_MOVITEMP where USUARIO = :u order by COD1"),
                     {{QStringLiteral("u"), in.user}});
        int done = 0;
        for (const Row& item : items) {
            Row row;
            for (const QString& c : savedItemColumns())
                row.insert(c, asStoredNumber(item.value(c)));
            // The stored joint code is two characters wide.
            const QVariant junta = item.value(QStringLiteral("JUNTA"));
            row.insert(QStringLiteral("JUNTA"), junta.isNull() ? QVariant() : QVariant(junta.toString().left(2)));
            row.insert(QStringLiteral("TIPO_ITEM"), item.value(QStringLiteral("LINHA")));
            row.insert(QStringLiteral("COD1"), qint64(kit::db::nextValue(tr, kGenModulo1)));
            row.insert(QStringLiteral("N_VENDAS"), code);
            row.insert(QStringLiteral("VENDEDOR"), in.seller);
            row.insert(QStringLiteral("CODCLI"), in.titleCode.trimmed());
            insertRow(tr, QStringLiteral("MODULO1"), row);
            ++done;
            if (progress)
                progress(done, int(items.size()));
        }
        // The module is stored: the scratch rows it was built in go with it.
        for (const char* table : {"X_MOVITEMP", "X_PARCETEMP"})
            kit::db::execute(tr, QStringLiteral("delete from %1 where USUARIO = :u").arg(QLatin1String(table)),
                             {{QStringLiteral("u"), in.user}});
    });
    if (!saved)
        return std::nullopt;
    return code;
}

}  // namespace sales::modules
