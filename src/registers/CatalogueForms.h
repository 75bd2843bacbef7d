// The forms of the product catalogue, registered by name for the main menu.
#pragma once

namespace registers {

// Registers TF_Produto ("Produtos e Serviços"), TF_Imagem ("Inclusão de
// Imagens") and TF_Catalogo ("Catálogos").
void registerCatalogueForms();

}  // namespace registers
