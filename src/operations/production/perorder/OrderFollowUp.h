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
}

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
// "Gravar": the measurement as edited; one marked "Medição OK" also opens
// the project of its room, dated with the measurement, unless the stored
// measurement was already finished (another seat saved it first).
void saveMeasurement(kit::db::Database& db, int order, const Measurement& m);
// A cell typed in the measurement grid: DATA (a date, invalid for none),
// RESPONSAVEL, OCORRENCIA or AMBIENTE. Only "Gravar" opens a project.
void setMeasurementColumn(kit::db::Database& db, int measurement, const QString& column, const QVariant& value);

// Projects.
void addProject(kit::db::Database& db, int order, const QDate& date, const QString& room);
// The column an "OK" writes: EXECUCAO, APROVACAO, APROVADO (dates),
// RESPONSAVEL, OCORRENCIA or AMBIENTE (texts).
void setProjectColumn(kit::db::Database& db, int project, const QString& column, const QVariant& value);
void deleteProject(kit::db::Database& db, int project);

// Pending items: `codigo` 0 appends one.
struct Pending {
    int codigo = 0;
    QDate data;
    QString descricao, solucao;
    QDate dtsolucao;
};
int savePending(kit::db::Database& db, int order, const Pending& p);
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
