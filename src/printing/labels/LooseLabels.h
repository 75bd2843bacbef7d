// The loose labels of the main menu ("Utilitários" > "Impressão de Etiquetas
// Avulsas"), without their forms: the product search of the model-2 labels
// and the text a chosen product puts on its label.
#pragma once

#include <QString>
#include <QStringList>
#include <QVariantMap>

namespace printing {

enum class LabelSearchBy { Codigo, Descricao, Marca, Fabricante };

// The catalogue (no pictures) where the column chosen holds the typed text,
// by description; ":N" takes "%" + the text in capitals + "%".
QString labelSearchSql(LabelSearchBy by);
QString labelCatalogueSql();
QVariant labelSearchPattern(const QString& typed);

// The label's lines for a product: with values its code, description, a
// blank line and the price (with the quantity per volume when asked); else
// its code and description.
QStringList looseLabelLines(const QVariantMap& product, bool withValues, bool volume);

}  // namespace printing
