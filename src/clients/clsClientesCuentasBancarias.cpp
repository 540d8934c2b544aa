/*
 * Declares how the bank accounts of a party are searched, listed and edited, and leaves the
 * behaviour to clsSubregistro. Definicion builds the description once and the constructor gives it
 * to the base class. The search and grid queries both take the bank and account type names from
 * their own tables, while the edit controls work on the id columns of the account row.
 */
#include "clients/clsClientesCuentasBancarias.h"

// Bancos and TipoCtasBancarias are joined with LEFT JOIN, so an account with a null BancoId keeps
// its row and shows a null Banco. Clientes is an INNER JOIN in the grid, so an account without a
// matching party drops out there but not from the search.
const DefinicionSubregistro& clsClientesCuentasBancarias::Definicion() {
    // The aliases CB and Cu repeat the ones written inside the two queries, so each pair has to
    // change together. They matter because BancoId exists in both the accounts and Bancos, and an
    // unqualified use in a condition would be ambiguous. The search titles and fields pair up by
    // position, three of each; TipoCta is selected but not among them.
    static const DefinicionSubregistro d{
        .tabla =
            {
                .modulo = QStringLiteral("clsClientesCuentasBancarias"),
                .tabla = QStringLiteral("ClientesCtasBancarias"),
                .clave = QStringLiteral("ClienteCtaBancariaId"),
                .sqlBusqueda = QStringLiteral("SELECT CB.ClienteCtaBancariaId, CB.CBU, B.Nombre AS Banco, TC.Nombre AS TipoCta "
                                              "FROM ClientesCtasBancarias CB LEFT JOIN Bancos B ON CB.BancoId = B.BancoId "
                                              "LEFT JOIN TipoCtasBancarias TC ON CB.TipoCtaBancariaId = TC.TipoCtaBancariaId"),
                .tituloBusqueda = QStringLiteral("Cuentas Bancarias"),
                .titulosBusqueda = QStringLiteral("Código,CBU,Banco"),
                .camposBusqueda = QStringLiteral("ClienteCtaBancariaId,CBU,Banco"),
                .sqlGrilla = QStringLiteral(
                    "SELECT Cu.ClienteCtaBancariaId, C.Nombre AS Cliente, Cu.CBU, B.Nombre AS Banco, Cu.Sucursal, Cu.NroCuenta, "
                    "TC.Nombre AS TipoCta, Cu.Cereales FROM ClientesCtasBancarias Cu "
                    "INNER JOIN Clientes C ON Cu.ClienteId = C.ClienteId LEFT JOIN Bancos B ON Cu.BancoId = B.BancoId "
                    "LEFT JOIN TipoCtasBancarias TC ON Cu.TipoCtaBancariaId = TC.TipoCtaBancariaId"),
                .nombre = QStringLiteral("frmClientesCuentasBancarias"),
                .objeto = QStringLiteral("FrmClientesCuentasBancarias"),
                .titulo = QStringLiteral("Cuentas Bancarias"),
                .controles =
                    {
                        {QStringLiteral("Código"), Control::Texto, QStringLiteral("ClienteCtaBancariaId"), QString(), 0, 1635, 150, 1275, 0},
                        {QStringLiteral("Razón Social"), Control::Busqueda, QStringLiteral("ClienteId"), QStringLiteral("Clientes"), 0,
                         1605, 540, 6060, 0},
                        {QStringLiteral("CBU"), Control::Texto, QStringLiteral("CBU"), QString(), 0, 1605, 1065, 6060, 1},
                        {QStringLiteral("Banco"), Control::Busqueda, QStringLiteral("BancoId"), QStringLiteral("Bancos"), 0, 1605, 1575,
                         6060, 2},
                        {QStringLiteral("N° Sucursal"), Control::Texto, QStringLiteral("Sucursal"), QString(), 0, 1605, 2085, 2535, 2},
                        {QStringLiteral("N° Cuenta"), Control::Texto, QStringLiteral("NroCuenta"), QString(), 0, 1605, 2565, 2535, 3},
                        {QStringLiteral("Tipo Cuenta"), Control::Busqueda, QStringLiteral("TipoCtaBancariaId"),
                         QStringLiteral("TipoCtasBancarias"), 0, 1605, 3045, 6060, 1},
                        {QStringLiteral("Cuenta para Operar con Cereal"), Control::Casilla, QStringLiteral("Cereales"), QString(), 0,
                         1605, 3540, 4000, 0},
                    },
            },
        .aliasBusqueda = QStringLiteral("CB"),
        .aliasGrilla = QStringLiteral("Cu"),
        .obligatoria = QString(),
        .rotuloObligatoria = QString(),
    };
    return d;
}

// The base receives the shared description, so every instance of the class works from the same
// one.
clsClientesCuentasBancarias::clsClientesCuentasBancarias() : clsSubregistro(Definicion()) {}
