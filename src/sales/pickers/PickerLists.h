// The two lists of the product pickers (TF_Pespro and its romaneio twin
// TF_Pespro_and), without widgets: the service groups and the catalogue,
// with the searches, the kind buttons and the inactive box, and the special
// price table kept apart.
//
// The special table: with CONTROLE 11 of the session on ("Trabalhar com
// situações especiais de preços"), a user holding right 131 sees only the
// groups with OP "X" and the products with C_FABRICANTE "999999", and other
// users never see them.
//
//   PickerLists lists(ctx, PickerLists::Variant::Sales);
//   lists.open();                       // groups and products by description
//   lists.searchProducts("granito");    // Edit3
//   lists.setKind(ProductKind::Revenda); // "Prod.Revenda"
//   ProductRow p = *lists.product();    // the current row, for the write-back
#pragma once

#include "sales/pickers/PickerPricing.h"

#include "registers/pattern/RegisterContext.h"
#include "registers/products/ProductKind.h"

#include "kit/db/DataSet.h"
#include "kit/db/Transaction.h"

#include <QObject>
#include <memory>
#include <optional>

namespace sales::pickers {

inline const QString kProdutoNaoEncontrado = QStringLiteral("Produto Não Encontrado...");
inline const QString kGrupoNaoEncontrado = QStringLiteral("Grupo de Serviços Não Encontrado...");
inline const QString kGrupoObrigatorio = QStringLiteral("É necessário ter pelo menos um item selecionado");

// "Trabalhar com tabela especial" (LIBERA).
inline constexpr int kTabelaEspecial = 131;

class PickerLists : public QObject {
    Q_OBJECT
public:
    // Sales: TF_Pespro. Romaneio: its twin, whose group search ignores ATIVO.
    // Module: the module editor's picker (TF_Pespro_md), whose group search
    // ignores ATIVO too.
    enum class Variant { Sales, Romaneio, Module };

    PickerLists(const registers::Context& ctx, Variant variant, QObject* parent = nullptr);
    ~PickerLists() override;

    // Starts the dialog's read transaction and lists every group and product
    // the user may see, by description.
    void open();
    // Closes the lists and ends the transaction (nothing was written).
    void close();

    kit::db::DataSet& groups() { return *groups_; }
    kit::db::DataSet& products() { return *products_; }
    kit::db::Transaction& transaction() { return *tr_; }
    const registers::Context& context() const { return ctx_; }

    // CONTROLE 11 of the session is on.
    bool separateTable() const;
    // The user holds right 131: only the special table, searched by description.
    bool specialTableUser() const;

    // Edit1: groups whose description contains the text ("Nenhum registro
    // encontrado!" when none). Returns whether any was found.
    bool searchGroups(const QString& text);
    // Edit3: products whose description contains the text, within the kind
    // button or the inactive box.
    bool searchProducts(const QString& text);
    // Edit6: products whose manufacturer code contains the text (within the
    // kind button, when one of the four is ticked).
    bool searchManufacturer(const QString& text);
    // A kind button becomes ticked (None: "Todos os Itens").
    void setKind(registers::ProductKind kind);
    // "Listar Produtos Inativos".
    void setInactive(bool on);
    registers::ProductKind kind() const { return kind_; }
    bool inactive() const { return inactive_; }

    // Edit2 / Edit5 left with a code: the list stands on it, or shows "Produto
    // Não Encontrado..." / "Grupo de Serviços Não Encontrado..." and stays.
    bool locateProduct(const QString& code);
    bool locateGroup(const QString& code);
    // At opening: both lists stand on the opener's item when they hold it.
    void standOn(const QVariant& product, const QVariant& group);

    // The current rows, or nullopt when the list is empty or closed.
    std::optional<ProductRow> product() const;
    std::optional<GroupRow> group() const;
    // The current product's picture (empty when none).
    QByteArray picture();

private:
    void listProducts(const QString& condition, const QVariantMap& params = {});
    void listGroups(const QString& sql, const QVariantMap& params = {});

    registers::Context ctx_;
    Variant variant_;
    std::unique_ptr<kit::db::Transaction> tr_;
    std::unique_ptr<kit::db::DataSet> groups_;
    std::unique_ptr<kit::db::DataSet> products_;
    QString columns_;
    registers::ProductKind kind_ = registers::ProductKind::None;
    bool inactive_ = false;
};

}  // namespace sales::pickers
