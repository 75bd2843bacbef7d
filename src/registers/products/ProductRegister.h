// The rules of the catalogue register (TF_Produto), without widgets: the list
// is one kind of item at a time, chosen with the kind radios; a row is priced
// with the price composition; a change is written to the history with every
// composition value before and after; an item that was ever sold cannot be
// deleted.
//
// It runs on the register pattern's RegisterCore (tool bar, confirmations,
// commit after each post) and keeps what the form shows beside the data-aware
// boxes: the three look-up lists, the cost box, the currency radios, the
// "Não Utilizar Indice Tab.Serv." box, the stock place, the picture.
//
//   RegisterCore core(ctx, ProductRegister::spec());
//   ProductRegister reg(core);
//   core.open(); reg.open();
//   reg.chooseKind(ProductKind::Revenda);   // lists the resale products
//   reg.inclui();
//   core.query().setValue("DESCRICAO", "CUBA INOX"); ...
//   reg.grava();                            // "Confirma a gravação?"
#pragma once

#include "registers/pattern/RegisterPattern.h"
#include "registers/products/PriceComposition.h"
#include "registers/products/ProductKind.h"

#include <QByteArray>
#include <QObject>
#include <QStringList>
#include <QVariantMap>

namespace registers {

inline const QString kProdutoVendido =
    QStringLiteral("Existe Registro que Depende Deste Produto, Não Pode Ser Excluido");
inline const QString kDescricaoObrigatoria = QStringLiteral("É obrigatório informar a descrição do produto/serviço");
inline const QString kUnidadeObrigatoria = QStringLiteral("É obrigatório informar a unidade de medida");

// Rights of the catalogue (positions of LIBERA).
inline constexpr int kProdutoInclui = 37;
inline constexpr int kProdutoAltera = 38;
inline constexpr int kProdutoExclui = 39;
inline constexpr int kProdutoConsulta = 40;

class ProductRegister : public QObject {
    Q_OBJECT
public:
    static RegisterSpec spec();

    // What the form shows beside the boxes bound to the row.
    struct Boxes {
        QString grupo, marca, fornecedor;            // the three look-up lists (GRUPO, MARCA, FORNECEDOR)
        QString localEstoque;                        // the stock place
        double custo = 0;                            // the cost box (two decimals)
        CostCurrency currency = CostCurrency::Real;  // the currency radios
        bool naoUsarIndice = false;                  // CheckBox1 (APLICACAO "X")
        double target = 0;                           // "Vlr.Venda Sugerido - $"
    };

    explicit ProductRegister(RegisterCore& core, QObject* parent = nullptr);

    RegisterCore& core() { return core_; }
    kit::db::DataSet& query() { return core_.query(); }

    // ---- life of the form (after core.open() / before core.close()) -------
    void open();
    void close();

    // ---- what the form shows -------------------------------------------------
    Boxes boxes;
    ProductKind kind() const { return kind_; }  // the checked kind radio
    bool kindRadiosEnabled() const { return kindRadiosEnabled_; }
    bool compositionEnabled() const { return compositionEnabled_; }
    // The tool bar: nothing but Sair until a kind is chosen.
    ToolBarState toolBar() const;
    // The kind's boxes are open (a row is edited); which ones: boxesOf(kind()).
    bool editing() const;
    double dollarQuote() const { return dollar_; }
    double euroQuote() const { return euro_; }
    QString currencyLabel() const { return label28_; }   // Label28
    QString convertedLabel() const { return label10_; }  // Label10
    QByteArray picture() const { return picture_; }
    const QStringList& groups() const { return groups_; }
    const QStringList& brands() const { return brands_; }
    const QStringList& suppliers() const { return suppliers_; }

    // ---- commands --------------------------------------------------------------
    // A kind radio: lists that kind, or, while a row is changed, turns the row
    // into it. Nothing happens when it is the checked one already.
    void chooseKind(ProductKind k);
    bool inclui();
    bool altera();
    bool exclui();
    bool grava();
    bool cancela();
    // A currency radio clicked while editing.
    void setCurrency(CostCurrency c);
    // The current row in the boxes beside it; the pattern calls it whenever
    // a row is made current (a move, a search, a save, a delete, a cancel).
    void showRow();
    // The product search closed on the item `key` of kind `dialogLinha`:
    // the register lists that kind (an item the search brought back as
    // another kind) and stands on it; an item out of use is in no kind's
    // list, and the register stays where it was. It shows its current row.
    void searched(const QVariant& key, const QString& dialogLinha);
    // While a new row is included, entering a date box dates it today again.
    void dateBoxEntered();

    // ---- price tools (only while a row is edited) ------------------------------
    bool compose();                                   // "Compor Preço de Venda"
    bool fromTarget();                                // "OK" beside the wanted price
    void purchaseCost(const QString& purchaseShown);  // "Calcular Custo de Compra"
    // The terms the boxes hold now.
    CompositionTerms terms() const;

    // What leaving a composition box does to its text: empty, negative and
    // other texts that sort before "0" become "0,00".
    static QString leftCompositionBox(const QString& text);

Q_SIGNALS:
    void rowShown();      // boxes, labels and picture were reloaded
    void stateChanged();  // radios, tools, captions
    void focusBox(const QString& field);
    void focusSave();

private:
    void listKind(ProductKind k);
    // The boxes beside the row as a new item starts them.
    void blankBoxes();
    void updateLabels();
    bool sold(const QVariant& code);
    bool checkSave();
    void writeSaveHistory(kit::db::Transaction& tr);
    void afterEdit();
    double number(const QString& field) const;

    RegisterCore& core_;
    ProductKind kind_ = ProductKind::None;
    ProductKind listed_ = ProductKind::None;  // the kind the list holds
    // The terms a kind chosen during this change zeroed, as they stood: a
    // kind that uses them, chosen after it, gives them back.
    QVariantMap zeroedByKind_;
    bool kindRadiosEnabled_ = true;
    bool compositionEnabled_ = false;
    double dollar_ = 0, euro_ = 0;
    QString label28_ = QStringLiteral("R$"), label10_;
    QByteArray picture_;
    QStringList groups_, brands_, suppliers_;
    QString columns_;
    QString changeList_;
};

}  // namespace registers
