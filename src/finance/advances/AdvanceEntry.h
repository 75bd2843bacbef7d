// A client advance: the money comes into an account at once (a cash-book
// receipt) and stays the client's credit in CONTASA until the cash desk uses
// it. Both rows are written in one transaction; the account's balance is
// left as it is (the balance correction brings it in line).
#pragma once

#include "kit/text/Money.h"
#include "registers/pattern/RegisterContext.h"

#include <QDate>

namespace finance::advances {

using kit::text::Money;

inline const QString kErroGravacaoAdiantamento = QStringLiteral("Houve erro na Gravação!");
inline const QString kInformarConta = QStringLiteral("É necessário informar a conta");
inline const QString kClienteNaoInformado = QStringLiteral("Cliente Não Informado");
inline const QString kValorInvalido = QStringLiteral("Valor Invalido");
inline const QString kClienteNaoEncontrado = QStringLiteral("Cliente Não Encontrado");

struct Advance {
    int client = 0;  // the name is read from the register at the save
    QDate date;      // "DATA LANÇAMENTO"
    QDate due;       // "VENCIMENTO"
    QString conta;
    int order = 0;  // "N. PEDIDO", 0 when none
    Money value;
    QString history;  // "HISTÓRICO"
};

enum class EntryResult { Saved, Refused, RefusedEndingEntry, Failed };

// "&Gravar": checks (a code no client has: "Cliente Não Encontrado"), writes CONTASA and its CAIXA receipt, commits, then the
// audit entry. Messages through the kit's prompts.
EntryResult recordAdvance(const registers::Context& ctx, const Advance& a);

}  // namespace finance::advances
