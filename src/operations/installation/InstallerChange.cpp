/*
 * Rewrites the installer code and name on COMICOLO rows, either a single row or a work order's
 * list with one history entry per row moved. In both paths the entry is read with entryOnItem
 * before the update and passed to followEntry after it, so that order has to be kept. Both work in
 * the caller's transaction and leave the commit to it. They part on a row that is gone: the single
 * move refuses it, the list move passes over it.
 */
#include "operations/installation/InstallerChange.h"

#include "registers/pattern/History.h"

#include "kit/db/Query.h"
#include "kit/db/Transaction.h"
#include "kit/db/UpdateOne.h"

namespace operations::installation {

namespace {

const QString kMoveCreditSql =
    QStringLiteral("update COMICOLO set CODCOL = :codcol, COLOCADOR = :colocador where CODIGO = :c");

// The name is cut to 50 characters, the same cut the payment insert makes for COLOCADOR; the
// history text keeps it whole.
QVariantMap movedTo(int credit, const Installer& to)
{
    return {{QStringLiteral("codcol"), to.code},
            {QStringLiteral("colocador"), to.name.left(50)},
            {QStringLiteral("c"), credit}};
}

}  // namespace

QString installerChangeText(int credit, const QString& numos, int venda, const QString& oldName, const Installer& to)
{
    return QStringLiteral("Troca do colocador: Lançamento: ") + QString::number(credit) + QStringLiteral(" - O.S.: ") +
           numos + QStringLiteral(" - Venda: ") + QString::number(venda) + QStringLiteral(" - Antigo: ") + oldName +
           QStringLiteral(" - Para: ") + to.name;
}

void moveCredit(kit::db::Transaction& tr, int credit, const Installer& to)
{
    const EntryOnItem before = entryOnItem(tr, credit);
    // An entry another seat deleted meanwhile is refused, not reported moved.
    kit::db::updateOne(tr, kMoveCreditSql, movedTo(credit, to));
    // The item names the installer of its last entry: the one who did it.
    followEntry(tr, before);
}

int moveWorkOrderCredits(kit::db::Transaction& tr, const registers::Context& ctx, const QList<int>& credits,
                         const Installer& to)
{
    tr.start();
    int moved = 0;
    for (int credit : credits) {
        // The lock keeps other seats from changing the row until the transaction ends, so the old
        // name told in the history is the one the update replaces.
        kit::db::Query q(tr,
                         QStringLiteral("select NUMOS, VENDA, COLOCADOR from COMICOLO where CODIGO = :c with lock"));
        q.bind(QStringLiteral("c"), credit);
        q.open();
        // A credit deleted since the list was made gets no update and no history: of credits 5, 6
        // and 7 with 6 gone, two are moved and 2 is returned.
        if (q.eof())
            continue;
        // Built before the update, because it quotes the COLOCADOR about to be overwritten.
        const QString text = installerChangeText(credit, q.field(QStringLiteral("NUMOS")).asString(),
                                                 q.field(QStringLiteral("VENDA")).asInt(),
                                                 q.field(QStringLiteral("COLOCADOR")).asString(), to);
        q.close();
        const EntryOnItem before = entryOnItem(tr, credit);
        kit::db::execute(tr, kMoveCreditSql, movedTo(credit, to));
        followEntry(tr, before);
        registers::writeHistory(tr, ctx, kHistPlaceInstallerChange, text);
        ++moved;
    }
    return moved;
}

}  // namespace operations::installation
