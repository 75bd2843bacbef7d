// Scheduling the installation of an order's installation labour items
// (MOVIMENTO1 kind "4"): an item is marked scheduled (OC "X") for an
// installer and a planned date, or marked without a date; the installation
// order is printed from the scheduled items. Every mark is committed at once,
// the scheduling with a date together with its history row.
#pragma once

#include "operations/installation/InstallationEntries.h"

#include <QDate>
#include <QVariantMap>
#include <QVector>
#include <optional>

namespace operations::installation {

inline const QString kOrderNotFound = QStringLiteral("Não foi localizado nenhum pedido com este numero...");
inline const QString kNothingToSchedule = QStringLiteral("Não existe coloção para ser agendada...");
inline const QString kDataInvalida = QStringLiteral("Data Invalida");
inline const QString kNoOrderLoaded = QStringLiteral("Informe primeiro o número do pedido.");
inline const QString kHistPlaceSchedule = QStringLiteral("Colocação - Agendamento");

// "Data Invalida" for a planned date before today; today passes.
QString checkPlannedDate(const QDate& planned, const QDate& today = QDate::currentDate());

// "&Confirma": the item scheduled for `installer` (none: CODCOL and NOMCOL
// stay as they are) on `planned`, with the history row "Agendamento de
// colocação para " + the date as typed. One transaction, committed.
void scheduleItem(kit::db::Database& db, const registers::Context& ctx, int iVendas,
                  const std::optional<Installer>& installer, const QDate& planned, const QString& typedDate);

// A double click: an unscheduled item is marked (OC "X", CODCOL of the
// installer when there is one), a scheduled one unmarked (OC and CODCOL
// cleared); NOMCOL and DTCOL stay. Committed.
void toggleScheduled(kit::db::Database& db, int iVendas, const std::optional<Installer>& installer);

// "&Marcar Todos": every installation item of the order marked as above.
void scheduleAll(kit::db::Database& db, int order, const std::optional<Installer>& installer);

// What the installation order prints: the order header, its client, the
// scheduled items, the installation terms (TEXTOS.COLOCACAO) and the company.
struct InstallationOrderData {
    QVariantMap order, client, company;
    QVector<QVariantMap> items;  // OC "X", by I_VENDAS
    QString terms;
};
InstallationOrderData readInstallationOrder(kit::db::Transaction& tr, int order);

}  // namespace operations::installation
