#pragma once
// clsClientesSocios: la clase de registro de los integrantes de una parte (tabla ClientesSocios,
// clave ClienteSocioId): socios y autoridades de una firma (nombre, CUIT, documento, cargo) o el
// grupo familiar de un afiliado titular. Es la plantilla de los subregistros (clsSubregistro):
// búsqueda "Socios" (código y nombre, por nombre), el nombre obligatorio y la grilla de los
// integrantes de una parte.
//
// Con la opción PadronAfiliados (padrón de afiliados):
//  - cada grabación anota en obsafi el nombre del equipo, tres blancos y la fecha del día;
//  - la operación pendiente (mintOperacion: vacía, 1 alta, 2 baja, 3 reincorporación; la fija
//    solo Agregar, en 1, y dura lo que la instancia) exige su fecha: sin fecha de baja (fegafi)
//    una baja es "Debe ingresar la fecha de baja" ("Fecha Baja"), sin fecha de reincorporación
//    (vtoafi) una reincorporación "Debe ingresar la fecha de reincorporación" ("Fecha
//    Reincorporacion"); no se graba nada;
//  - dentro de la misma transacción se anota el movimiento en clientesmovimiento: sin
//    movimientos, un alta (1) con la fecha de ingreso si la tiene (si no, nada); con movimientos,
//    la operación pendiente si es distinta del último (el de fecha más nueva; a igual fecha, el
//    de id más alto), con su fecha (1 finafi, 2 fegafi, 3 vtoafi). El integrante nuevo lleva su
//    clave, leída después de grabarlo. Una falla al anotar el movimiento no impide la grabación;
//  - la grilla muestra "Si" o "No" en "Baja": con filtro primero los de baja; sin filtro (el
//    padrón) primero los que siguen.
// Las filas borradas (borrado = 1) se siguen listando.
#include "clients/clsSubregistro.h"
#include <QDateTime>

class clsClientesSocios : public clsSubregistro {
public:
    clsClientesSocios();
    /// La tabla y la ventana "Socios" (FrmClientesSocios).
    static const DefinicionSubregistro& Definicion();

    /// Operación pendiente que anota la grabación (padrón de afiliados): vacía, 1, 2 o 3.
    QVariant mintOperacion;

    /// Fila nueva; con PadronAfiliados la operación pendiente pasa a ser el alta (1).
    Recordset Agregar() override;
    /// Graba el integrante y, con PadronAfiliados, su movimiento, en una transacción.
    bool grabar() override;
    /// Los integrantes de la parte `lngClienteid` para un listado: nombre ("Contacto"), documento,
    /// nacimiento, parentesco, CUIT, "Baja" e ingreso, por baja y nombre. La grilla no se usa.
    Recordset CargarGrillaReporte(Grilla* fgrGrilla, qint64 lngClienteid);

    /// Anota un movimiento de un integrante (1 alta, 2 baja, 3 reincorporación) en la
    /// transacción abierta.
    static void AnotarMovimiento(qint64 clienteId, qint64 socioId, const QVariant& fecha, int movimiento);

protected:
    void AntesDeGrabar() override;
    QString SqlGrilla(bool conFiltro) const override;

private:
    /// El movimiento de la operación pendiente (o el alta del primero), si corresponde.
    void AnotarOperacion();
};
