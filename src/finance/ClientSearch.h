// The finance forms' client search ("Pesquisa de Clientes"): every client
// by name, narrowed by a part of the name as it is typed; the whole row of
// the client chosen is the choice. Each form names its own search.
#pragma once

#include "registers/pattern/SearchDialog.h"

#include <optional>

class QLabel;
class QLineEdit;
class QWidget;

namespace kit::db {
class Transaction;
}

namespace finance {

// What a double click on the search's text box does: nothing, or close the
// search on its current row as a double click on the grid does (the searches
// of the manual receivables and of the advances).
enum class BoxDoubleClick { Nothing, Chooses };

// `withCpf`: a third column "CPF/CNPJ".
registers::SearchSpec clientSearch(const QString& formName, bool withCpf = false,
                                   BoxDoubleClick box = BoxDoubleClick::Nothing);

// The search run from a form's client button: the chosen client's row, none
// when the search closes without a choice.
std::optional<QVariantMap> pickClient(const QString& formName, const registers::Context& ctx, QWidget* parent,
                                      bool withCpf = false, BoxDoubleClick box = BoxDoubleClick::Nothing);
// The same for a client box: the code typed in `code`, the name shown in
// `name`, the focus back on the box; false when none was chosen.
bool pickClientInto(const QString& formName, const registers::Context& ctx, QLineEdit* code, QLabel* name,
                    BoxDoubleClick box = BoxDoubleClick::Nothing);

// The client whose code was typed in a client box (CLI_NUMERO and CLI_NOME);
// none when the text is not a number or no client has that code. The forms
// say "Cliente Não Encontrado" then.
struct TypedClient {
    int number = 0;
    QString name;
};
std::optional<TypedClient> clientByTypedCode(kit::db::Transaction& tr, const QString& typed);

}  // namespace finance
