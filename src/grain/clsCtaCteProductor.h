#pragma once
// clsCtaCteProductor: la clase de registro de la cuenta de granos de los productores
// (CtaCteProductores) y el lugar de toda lectura sobre ella: fichas, subcuentas, saldos,
// conciliación y requerimientos. Cada renglón es un movimiento de kilos de un productor (Debe los
// entrados, Haber los salidos); la especie y la cosecha son las de su documento de origen, y todo
// saldo sale de la regla de SaldoProductores (grain/SaldoProductores.h).
//
// El programa solo escribe renglones de clase 1 (una carta de porte), con la grabación de la carta:
//
//   basConexiones::Transaccion t;                   // la de la carta de porte
//   clsCtaCteProductor p;
//   p.GrabarMovimiento({productor, 1, 345, emision, bruto, tara, neto, mermas, kilos, cartaPorteId});
//   p.GrabarSubCuenta({productor, 1, 345, emision, kilos, cartaPorteId});   // con InstCartaPorteReemplazo
//   t.Commit();
//
// Los miembros se declaran acá en el orden de la interfaz de la clase; la implementación, en un
// archivo por asunto:
//   clsCtaCteProductor.cpp          la fila (plantilla), los renglones de una carta de porte, las
//                                   búsquedas de productores y las listas de los combos
// Los asuntos que faltan agregan sus miembros en su lugar de la lista y su archivo:
//   clsCtaCteProductorFichas.cpp       GetFichaProductor, GetFichaProductorConsulta,
//                                      GetFichaProductorConsultaTodos, GetFichaProductorTodos
//   clsCtaCteProductorSubCuentas.cpp   GetFichaTransferencias, GetFichaTransferenciaConsulta,
//                                      GetSaldoTransferencias, getUNsaldoSC
//   clsCtaCteProductorConciliacion.cpp GetConciliacionCereal, GetConciliacionCerealTodos
//   clsCtaCteProductorSaldos.cpp       GetSaldoProductor, getUNsaldo, GetRequerimiento
#include "core/abm/clsRegistro.h"
#include "core/base/Importe.h"
#include "core/datos/Recordset.h"
#include <QDate>
#include <QString>

class clsCtaCteProductor : public clsRegistro {
public:
    clsCtaCteProductor();

    /// El movimiento de un productor por una carta de porte (clase 1), con los pesos de la descarga.
    struct Movimiento {
        qint64 productorId = 0;
        qint64 prefijo = 0;
        qint64 nro = 0;
        QDate fecha;                 // la emisión de la carta
        Importe bruto, tara, neto, mermas;
        Importe debe;                // los kilos netos aplicados al productor
        qint64 cartaPorteId = 0;     // IdTablaOrigen
    };
    /// El renglón de la subcuenta propia del productor (SubCtaId nulo) por una carta de porte.
    struct MovimientoSubCuenta {
        qint64 productorId = 0;
        qint64 prefijo = 0;
        qint64 nro = 0;
        QDate fecha;
        Importe debe;
        qint64 cartaPorteId = 0;
    };

    // ---- la fila (clsCtaCteProductor.cpp)

    // Campos (get y let), Agregar ("SELECT * FROM CtaCteProductores WHERE 1 = 0" y una fila nueva),
    // grabar (la fila en su propia transacción), Borrar (borrado = 1), Buscar, MoveFirst, MoveLast,
    // MoveNext, MovePrevious, GetStructure, GetByKey y Move: la plantilla sobre CtaCteProductores.

    /// El movimiento de clase 1 de una carta de porte, en la transacción abierta de quien graba la
    /// carta (sin una abierta es un error, antes de escribir nada). Devuelve su CtaCteProductorId, el
    /// que le dio la base a ese renglón. Una falla deshace la transacción entera y llega a quien llama:
    /// un error de negocio con su número, su origen y su texto; cualquier otro con
    /// " | clsCtaCteProductor.GrabarMovimiento" en el origen.
    qint64 GrabarMovimiento(const Movimiento& m);
    /// El renglón de clase 1 de la carta en la subcuenta propia del productor (CtaCteSubCta, sin
    /// clave), en la misma transacción y con las mismas reglas.
    void GrabarSubCuenta(const MovimientoSubCuenta& m);

    // Find: la plantilla con la búsqueda de camiones de las partes ("Camiones"); el id elegido va a
    // GetByKey de la cuenta de productores (así la deja la clase original).

    /// "Productores": las partes que tienen renglones como productor o como contraparte (cada una
    /// una vez), por nombre; los tres cuadros reciben el id, el nombre y el número de cuenta. No
    /// cambia la fila cargada.
    void FindProductor(QWidget* Txt1, QWidget* Txt2, QWidget* Txt3, const QString& strBuscar = QString());
    /// La misma búsqueda por número de cuenta.
    void FindCodProductor(QWidget* Txt1, QWidget* Txt2, QWidget* Txt3, const QString& strBuscar = QString());

    // CampoNombre, campoid, rsEOF, Parametro, PosicionarTxt: la plantilla.
    QString ModuloName() const override { return QStringLiteral("clsCtaCteProductor"); }
    QString TablaName() const override { return QStringLiteral("CtaCteProductores"); }

    // GetFichaProductor, GetFichaProductorConsulta: con las fichas.

    /// Los productores con renglones en la cuenta (ClienteId, Nombre; una vez cada uno, por nombre).
    Recordset GetProductores();
    /// Los corredores de los contratos (la lista de la cuenta de kilos).
    Recordset getCorredores();

    // GetSaldoProductor: con los saldos. GetFichaTransferencias, GetFichaTransferenciaConsulta,
    // GetSaldoTransferencias: con las subcuentas. GetConciliacionCereal: con la conciliación.
    // GetFichaProductorConsultaTodos, GetFichaProductorTodos: con las fichas. getUNsaldo: con los
    // saldos. getUNsaldoSC: con las subcuentas. GetRequerimiento: con los saldos.
    // GetConciliacionCerealTodos: con la conciliación.

private:
    void BuscarProductor(QWidget* Txt1, QWidget* Txt2, QWidget* Txt3, const QString& strBuscar, bool porCuenta);
};
