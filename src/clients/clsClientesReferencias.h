#pragma once
// clsClientesReferencias: la clase de registro de las referencias comerciales de una parte (tabla
// ClientesReferencias, clave ClienteReferenciaId): otras firmas o personas ligadas a ella, con su
// nombre ("Empresa", "SubCuenta"), su número de cuenta y su teléfono. Las mismas filas son las
// subcuentas de un productor (las cuentas de cereales agrupan sus movimientos por subcuenta) y las
// garantías de los socios. Es la plantilla de los subregistros (clsSubregistro) con:
//  - el nombre obligatorio ("Ingrese Datos, es Obligatorio el Campo:  Nombre");
//  - la búsqueda "Sub Cuentas Asociadas" (el código oculto, subcuenta y número de cuenta, por
//    subcuenta);
//  - la grilla: con la opción PadronAfiliados código, nombre, localidad y observaciones; si no,
//    código, parte, nombre, número de cuenta y teléfono ("Telefono"); por código;
//  - con la opción SubCuentasConTipo, Tel guarda el TipoSubCtaId de TiposSubCtas y baja marca la
//    subcuenta dada de baja (la ventana los muestra como "Tipo" y "Baja").
#include "clients/clsSubregistro.h"

class clsClientesReferencias : public clsSubregistro {
public:
    clsClientesReferencias();
    /// La tabla y la ventana "Referencias Comerciales" (FrmClientesReferencias).
    static const DefinicionSubregistro& Definicion();

    /// Búsqueda "Sub Cuentas Asociadas" por nombre (código, subcuenta y número de cuenta) de las
    /// referencias de la parte del filtro o, sin filtro, de todas, con el código a la vista. Solo
    /// llena los cuadros.
    void FindNom(QWidget* Txt1, QWidget* Txt2, QWidget* Txt3);
    /// Lo mismo por número de cuenta (código, número de cuenta y nombre).
    void FindCod(QWidget* Txt1, QWidget* Txt2, QWidget* Txt3);

protected:
    QString SelectGrilla() const override;

private:
    /// Una de las dos búsquedas: `columnas` en su orden, títulos con y sin filtro.
    void BuscarSubcuentas(QWidget* Txt1, QWidget* Txt2, QWidget* Txt3, const QString& columnas,
                          const QString& titulosFiltrada, const QString& titulosTodas);
};
