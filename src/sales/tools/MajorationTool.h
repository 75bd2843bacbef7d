// "Majorar Orçamento": the prices of chosen item kinds of the document being
// edited raised by one index, the values before the raise kept in the
// item's *_M columns, and a second use undoing it from them. The header's
// IND_MJ records the index; the save writes it (the form keeps it pending).
#pragma once

#include "sales/tools/ToolOutcome.h"

#include "kit/text/Money.h"

#include <QString>
#include <QVariant>

namespace kit::db {
class Database;
}

namespace sales {

inline const QString kUsuarioNaoAutorizadoMj = QStringLiteral("Usuario não autorizado");
inline const QString kFoiRealizadoDescontoLinha =
    QStringLiteral("Foi realizado desconto ou acrescimo em linha, não pode ser majorado");
inline const QString kNaoEstaEmEdicaoMj = QStringLiteral("Não esta em edição...");
inline const QString kMarcarUmaOpcao = QStringLiteral("É obrigatório marcar pelo menos uma opção");
inline const QString kIndiceMajoracaoInvalido = QStringLiteral("Indice para calculo invalido");
inline const QString kOperacaoConcluida = QStringLiteral("Operação Concluida...");
// Nothing raised: no item of the kinds ticked (in the room chosen "Por
// Ambiente:", when it is ticked).
inline const QString kNenhumItemMajorado =
    QStringLiteral("Nenhum item do orçamento é dos tipos marcados, nada foi majorado");
inline const QString kNenhumItemMajoradoNoAmbiente =
    QStringLiteral("Nenhum item do orçamento é dos tipos marcados no ambiente escolhido, nada foi majorado");

// Refusal of the menu entry: the right (168 or a master), a line discount
// ever saved (MAODEOBRAS not null, a stored 0 too), the edit mode "2".
QString majorationOpeningRefusal(bool allowed, const QVariant& maoDeObras, const QString& vendaModo);

// One value raised by `index` percent: to whole reais (halves to the even
// neighbour) with rounding (CONTROLE1 28), then to the cent.
kit::text::Money majorated(kit::text::Money old, double index, bool whole);

struct MajorationChoice {
    bool kinds[4] = {false, false, false, false};  // "Materiais", "Prod. Revenda", "Serviço", "M. Obra"
    bool byRoom = false;                           // "Por Ambiente:"
    QString room;                                  // Edit39, compared exactly
    double index = 0;                              // RealEdit30
    bool whole = false;                            // CONTROLE1 position 28
};

class MajorationTool {
public:
    MajorationTool(kit::db::Database& db, int user) : db_(db), user_(user) {}

    // "Executar": refused with its sentence, or the rows raised (one
    // transaction).
    ToolOutcome execute(const MajorationChoice& c) const;
    // "Desfazer": every kept value that is not zero goes back (a credit
    // line's negative values too) and its *_M is zeroed. One transaction.
    ToolOutcome undo() const;

private:
    kit::db::Database& db_;
    int user_;
};

// "MJ = " and the index, as the form's mark shows it (empty: not majorated).
QString majorationMark(double index);

}  // namespace sales
