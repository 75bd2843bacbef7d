// The production plan's posting rules: which lines a seat sees, how much of a
// line is still to be produced, the posting of an employee's work with its
// minutes and its share of the line's value, its removal, the lines added by
// hand and the plan's finalisation. Widget-free: the posting screen and the
// tests drive it, and it asks and tells through the kit's prompts.
#pragma once

#include "kit/text/Money.h"

#include <QDate>
#include <QString>
#include <QVariantMap>
#include <optional>

namespace kit::db {
class Database;
class DataSet;
class Transaction;
}  // namespace kit::db

namespace operations::production {

// A line added by hand carries the catalogue code plus this offset, which no
// generated line reaches (service groups and catalogue codes stay far below).
inline constexpr qint64 kManualServiceOffset = 999000000;
// The manual range: catalogue codes up to 990999. An O.S.-added item code
// ("99999" + its product code, 999991234) lies above and is no manual line.
bool isManualService(qint64 servico);

// One plan line (PCP1) as the screen shows it.
struct PcpLine {
    int codigo = 0;
    int op = 0;
    QString opd;
    int cpcp = 0;
    int codcli = 0;
    QString nomcli;
    QString linha;
    qint64 servico = 0;
    QString dservico;
    double qtde = 0;
    QString un;
    double valor = 0;
    int tcerra = 0;
    int tacaba = 0;

    bool sawing() const { return linha == QLatin1String("1"); }
    // The minutes posted so far on the line's own column.
    int minutes() const { return sawing() ? tcerra : tacaba; }

    static PcpLine fromRow(const kit::db::DataSet& ds);
    // Reads the stored line; nullopt when it is gone.
    static std::optional<PcpLine> read(kit::db::Transaction& tr, int codigo);
};

// The plan list's filters ("Não Lançado", "Lançado", "Todos" and the boxes).
struct PlanFilter {
    enum class State { Open, Finalised, All };
    State state = State::Open;
    std::optional<int> os;          // "N. O.S."
    QString pedido;                 // "N. PEDIDO", contained in OPD
    QString cliente;                // "CLIENTE", contained in NOMCLI
    std::optional<QDate> from, to;  // "Período" .. "Até", both included
};
// The plan list's statement and its bound values.
QString planListSql(const PlanFilter& f, QVariantMap& params);

// The quantity already posted on a line: every posting of the plan on the
// same kind of line and service, whichever quantity column it used.
double postedQuantity(kit::db::Transaction& tr, const PcpLine& line);
double remainingQuantity(kit::db::Transaction& tr, const PcpLine& line);
// Posted plus typed within the line's quantity (to the hundredth the box holds).
bool quantityFits(double posted, double typed, double lineQtde);

struct Employee {
    int codigo = 0;
    QString nome;
};

struct WorkPosting {
    Employee employee;
    QDate data;
    double qtde = 0;
    int minutes = 0;
};

class PcpPosting {
public:
    explicit PcpPosting(kit::db::Database& db);

    // "&Confirma": checks, asks, writes the posting and raises the line's
    // minutes in one transaction. Returns the new PCP_MOV key, or nullopt
    // when nothing was written (refused, declined or failed: told).
    std::optional<int> post(const PcpLine& line, const WorkPosting& work);

    // "&Exclusão" of the posting `movCodigo`; the employee's name only
    // completes the question. True when the posting was removed.
    bool removePosting(int movCodigo, const QString& employeeName);

    // "Exclusão do Lançamento Manual": only a manual line without minutes.
    bool removeManualLine(int lineCodigo);

    // "&Salvar" of the manual line dialog: writes the line (its key from
    // GEN_PCP1_ID) and returns its key.
    int addManualLine(const PcpLine& from, qint64 catalogueCode, const QString& descricao, double qtde,
                      kit::text::Money valor);

    // "Finalizar".
    bool finalise(int planCodigo);

private:
    kit::db::Database& db_;
};

// Texts of the screen.
inline const QString kQtdeInvalida = QStringLiteral("Quantidade invalida");
inline const QString kQtdeTempoInvalida = QStringLiteral("Quantidade / Tempo Inválida");
inline const QString kGravacaoFalhou = QStringLiteral("Houve erro na Gravação!");

}  // namespace operations::production
