// The product search of the catalogue register (TF_Pesqpro), without
// widgets: a "contains" search by code, description, brand or manufacturer's
// code over the register's kind (or over the items out of use), and the two
// maintenance actions it carries: taking an item out of use and back, and
// rounding the sale prices of the listed items to whole reais.
//
//   ProductSearch s(ctx);
//   s.open(ProductKind::Revenda);       // lists the resale products
//   s.search("CUBA");                   // by description (the default)
//   s.desativar();                      // "Confirma DESATIVAR este Produto/Serviço?"
//   s.arredondar(RoundingScope::Dolar); // VL_VENDA of the dollar items to whole reais
#pragma once

#include "registers/pattern/RegisterContext.h"
#include "registers/products/ProductKind.h"

#include "kit/db/DataSet.h"
#include "kit/db/Transaction.h"

#include <QObject>
#include <memory>

namespace registers {

inline const QString kConfirmaDesativar = QStringLiteral("Confirma DESATIVAR este Produto/Serviço?");
inline const QString kAbrirReativacao = QStringLiteral("Abrir opção para REATIVAÇÃO do Produto/Serviço?");
inline const QString kConfirmaReativacao = QStringLiteral("Confirma a REATIVAÇÃO deste Produto/Serviço?");

// Deactivation of products and services (LIBERA).
inline constexpr int kProdutoDesativa = 162;

enum class SearchBy { Codigo, Descricao, Marca, Fabricante };
// Which items the rounding touches, by the currency of their cost (ORIGEM).
enum class RoundingScope { Real, Dolar, Euro, Todos };

class ProductSearch : public QObject {
    Q_OBJECT
public:
    explicit ProductSearch(const Context& ctx, QObject* parent = nullptr);
    ~ProductSearch() override;

    // The text of a search: every item whose searched column contains :N,
    // of the kind :L (inactive: "5"; no kind: any).
    static QString searchCondition(SearchBy by, bool inactive, ProductKind kind);

    // Opening: the list of the register's kind.
    void open(ProductKind registerKind);
    // Closing: what is still open is rolled back (every change was committed).
    void close();

    kit::db::DataSet& list() { return *list_; }
    const Context& context() const { return ctx_; }

    // "Desativar" and "Listar Produtos Inativos": master users and right 162.
    bool canDeactivate() const;
    // The rounding panel: master users only.
    bool canRound() const;

    ProductKind kind() const { return kind_; }
    bool inactive() const { return inactive_; }
    SearchBy searchBy() const { return by_; }
    void setSearchBy(SearchBy by) { by_ = by; }

    // A kind radio: lists every item of that kind.
    void setKind(ProductKind k);
    // "Listar Produtos Inativos": lists the items out of use, or the kind again.
    void setInactive(bool on);
    // Every change of the search text. An empty result shows "Nenhum registro
    // encontrado!" and returns false.
    bool search(const QString& text);

    // "Desativar" on the current row.
    enum class Deactivation { Nothing, Deactivated, ReactivationOffered };
    Deactivation desativar();
    // "Ativar" with the kind chosen in the reactivation panel.
    bool ativar(ProductKind k);
    // "Arredondamento do Valor de Venda ": VL_VENDA of every listed item of
    // the scope to a whole number, ties to the even one, each row committed.
    void arredondar(RoundingScope scope);

    QVariant currentKey() const;   // CODIGO of the current row (0 on an empty list)
    QString currentLinha() const;  // its LINHA

private:
    void run(const QString& sql, const QVariantMap& params);
    void listKind();
    bool postAndCommit();
    // The current row's LINHA set, committed and the row shown again.
    bool changeLinha(const QString& linha);

    Context ctx_;
    std::unique_ptr<kit::db::Transaction> tr_;  // Ib_Query
    std::unique_ptr<kit::db::DataSet> list_;    // Query1
    QString columns_;
    ProductKind kind_ = ProductKind::None;
    bool inactive_ = false;
    SearchBy by_ = SearchBy::Descricao;
};

}  // namespace registers
