// The search of the receivables list and the tests "Baixa" makes before an
// instalment goes to the cash desk.
#pragma once

#include "kit/text/Money.h"

#include <QDate>
#include <QString>
#include <QVariantMap>
#include <optional>

namespace kit::db {
class Database;
}

namespace finance::lists {

enum class ReceberFiltroData { Vencimento, Recebimento };
enum class ReceberOrdem { Vencimento, Pagamento, Cliente };
enum class ReceberFiltro { Todas, Abertas, Recebidas };

struct ReceberSearch {
    QString nomeCliente;
    QDate dataIni;
    QDate dataFim;
    ReceberFiltroData filtroData = ReceberFiltroData::Vencimento;
    ReceberOrdem ordem = ReceberOrdem::Vencimento;
    ReceberFiltro filtro = ReceberFiltro::Todas;
    // "Valor: de" / "até" on the instalment's value; empty: no bound
    std::optional<kit::text::Money> valorIni;
    std::optional<kit::text::Money> valorFim;
};

struct ReceberStatement {
    QString sql;
    QVariantMap params;
};

// The refusal of a search that cannot run, or empty.
QString receberSearchRefusal(const ReceberSearch& s);
// The list's statement; every value typed by the user is a bound parameter.
ReceberStatement receberStatement(const ReceberSearch& s);

// What "Baixa" needs of the chosen row.
struct BaixaRow {
    QString histPgto;
    QString ieB;
    QString ieD;
};

struct BaixaRules {
    bool cashDaySwitch = false;  // CONTROLE1 position 44: work with opening and closing the cash
    bool cashDayOpen = false;    // a cash day opened today and not closed
    bool printedRight = false;   // LIBERA position 123: printed documents are not received here
};

// The first refusal, in the order the screen tests them; empty when the
// instalment may go to the cash desk. `row` empty: no instalment chosen.
QString baixaRefusal(const std::optional<BaixaRow>& row, const BaixaRules& rules);

// A cash day opened on `day` and not closed yet.
bool cashDayOpen(kit::db::Database& db, const QDate& day);

inline const QString kBaixaSemRegistro = QStringLiteral("Selecione um registro para Baixar...");
inline const QString kBaixaProtestado = QStringLiteral("Este Título esta Protestado");
inline const QString kBaixaSemCaixa = QStringLiteral("Não possui Caixa Aberto para esta Data");
inline const QString kBaixaDocumentoEmitido =
    QStringLiteral("O Documento já foi emitido, não pode ser recebido pelo Caixa");
inline const QString kValorFinalMenor = QStringLiteral("O Valor Final deve ser maior ou igual ao Valor Inicial");

}  // namespace finance::lists
