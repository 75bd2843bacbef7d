// What follows one sold order through the work before and beside production:
// the measurement of each room (MEDICAO), the project of each room with its
// steps (PROJETOS_TOLMAR) and the pending items with their solutions
// (PENDENCIAS). Every action is one transaction of its own.
#pragma once

#include <QColor>
#include <QDate>
#include <QString>
#include <optional>

namespace kit::db {
class Database;
class DataSet;
}  // namespace kit::db

namespace operations::production {

inline const QString kMeasurementDone = QStringLiteral("Medição OK");
inline const QString kMeasurementConcluded = QStringLiteral("Medição Concluida");
inline const QString kNoRoom = QStringLiteral("Não foi informado o Ambiente");
inline const QString kNoFollowUp = QStringLiteral("NÃO POSSUI ACOMPANHAMENTO");

// "GERAR TABELA PARA LANÇAMENTO DE MEDIÇÃO": one measurement dated `today`
// per distinct room of the order's items (items without a room make none),
// for an order that has none yet. Returns how many were written.
int generateMeasurements(kit::db::Database& db, int order, const QDate& today);
// "INCLUIR": a further visit to room `room`.
void addMeasurement(kit::db::Database& db, int order, const QString& room, const QDate& today);

struct Measurement {
    int codigo = 0;
    QDate data;
    QString responsavel, ocorrencia, ambiente;
};
// The screen's list of the order's measurements, by room, written through
// its update table.
void openMeasurements(kit::db::DataSet& list, int order);
// "Gravar": measurement `m.codigo` of `list` as edited in the boxes. Only the
// columns the user changed are written, over the row as read: another
// seat's change of another column stays, and of the same column refuses the
// save (kit::db::RowChangedError; the row stays in editing, as typed, until
// the list's cancel()). One marked "Medição OK" also opens the project of its
// room, dated with the measurement, unless the stored measurement was
// already finished (another seat saved it first). Written in the list's
// transaction, which the caller commits.
void saveMeasurement(kit::db::DataSet& list, int order, const Measurement& m);
// A cell typed in the measurement grid: DATA (a date, invalid for none),
// RESPONSAVEL, OCORRENCIA or AMBIENTE. Only "Gravar" opens a project.
void setMeasurementColumn(kit::db::Database& db, int measurement, const QString& column, const QVariant& value);

// Projects.
void addProject(kit::db::Database& db, int order, const QDate& date, const QString& room);
// The column an "OK" writes: EXECUCAO, APROVACAO, APROVADO (dates),
// RESPONSAVEL, OCORRENCIA or AMBIENTE (texts).
void setProjectColumn(kit::db::Database& db, int project, const QString& column, const QVariant& value);
void deleteProject(kit::db::Database& db, int project);

// Pending items: `codigo` 0 appends one; another is the row of `list` (the
// screen's list, openPendings) altered by the columns the user changed, as
// saveMeasurement. Written in the list's transaction, which the caller
// commits.
struct Pending {
    int codigo = 0;
    QDate data;
    QString descricao, solucao;
    QDate dtsolucao;
};
void openPendings(kit::db::DataSet& list, int order);
int savePending(kit::db::DataSet& list, int order, const Pending& p);
void deletePending(kit::db::Database& db, int codigo);

// The overview's colours: background and text of a measurement, a project
// and an O.S. (none: the grid's own).
struct RowColors {
    QColor background, text;
};
RowColors measurementColors(const QString& ocorrencia);
RowColors projectColors(bool approved);
std::optional<RowColors> workOrderColors(bool authorised, bool concluded);

}  // namespace operations::production
