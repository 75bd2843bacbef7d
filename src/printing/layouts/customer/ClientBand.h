// The client and job-site block under the first page header: who the
// document is for (the client's identification, address and contacts), the
// job site where the pieces go and, in the orders and the qrt budget, the
// architect. Six designs by group of layouts; every value goes into a label
// by its role, so a group prints what its design holds.
#pragma once

#include "printing/layouts/customer/CustomerFrame.h"

#include <array>

namespace kit::report {
class Label;
}

namespace printing::layouts::customer {

enum class ClientGroup {
    ImBudget,  // TF_Impedido_im
    Budgets,   // ma, brenol and vsn budgets (one band)
    QrtBudget,
    ImOrder,
    BrenolOrder,  // brenol and qrt orders (one band)
    VsnOrder,     // vsn order and lum (one band)
};
ClientGroup clientGroup(Member m);

// The name printed for the client: the one typed in the sales form when the
// register holds one of the placeholder documents the group recognises.
QString clientNameFor(Member m, const SalesPrintContext& c);
// The client's address line of the group.
QString clientAddressLine(ClientGroup g, const SalesPrintContext& c);

class ClientBlock : public BandPart {
public:
    explicit ClientBlock(CustomerFrame& frame);

    enum Role {
        Nome,
        Marketing,
        Perfil,
        Endereco,
        Bairro,
        Cidade,
        Cep,
        Uf,
        Cpf,
        Rg,
        Telefone,
        Celular,
        Fax,
        Email,
        Contato,
        Obra,
        ObraContato,
        ObraEmail,
        ObraEnd,
        ObraComp,
        ObraBairro,
        ObraCidade,
        ObraCep,
        ObraUf,
        ObraTelefone,
        ArqNome,
        ArqCelular,
        ArqTelefone,
        ArqEmail,
        ArqLinha,
        RoleCount
    };

private:
    void beforePrint(kit::report::Band& band);
    void set(Role r, const QString& text);
    void hideWithoutArchitect(bool chosen);
    void marketingShortOfProfile();
    CustomerFrame& f_;
    ClientGroup group_;
    std::array<kit::report::Label*, RoleCount> roles_{};
};

}  // namespace printing::layouts::customer
