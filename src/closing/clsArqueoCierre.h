#pragma once
// Los arqueos ya grabados: la consulta, la anulación del último arqueo del cajero y el cierre
// supervisado (el supervisor recibe el retiro, lo cuenta y lo pasa de la cuenta intermedia del
// cajero a la de tesorería, con la diferencia a la cuenta de diferencias).
//
//   clsArqueoCierre c;
//   c.Base2 = "central2";                     // la segunda caja, vacía = sin segunda caja
//   Recordset r = clsArqueoCierre::Consultar(filtro);
//   QString motivo = c.MotivoNoAnular(id, usuario);   // vacío = se puede anular
//   c.Anular(id);
//   clsArqueoCierre::Supervisar(datos);
#include "closing/clsArqueo.h"
#include "core/base/Importe.h"
#include "core/datos/Recordset.h"
#include <QDate>
#include <QString>
#include <array>

/// Filtros de la consulta de cajas (0 = todos).
struct FiltroArqueos {
    QDate desde, hasta;
    qint64 usuarioId = 0;
    qint64 responsableId = 0;
    bool todas = false;   // "Ver todas las Cajas": también las cerradas
};

/// Un renglón del asiento de la supervisión.
struct RenglonSupervision {
    CuentaArqueo cuenta;
    Importe debe, haber;
};

/// Lo que el cierre supervisado toma de la pantalla.
struct DatosSupervision {
    qint64 arqueoId = 0;
    qint64 nro = 0;                 // número del arqueo (planilla)
    qint64 supervisorId = 0;        // quien ingresó: su prefijo y su contador numeran el asiento
    QString supervisor;             // su nombre, para el concepto
    QString prefijo;                // ítem 29 del supervisor
    std::array<RenglonSupervision, 3> renglones;
};

class clsArqueoCierre {
public:
    /// Base de la segunda caja ("Central2" de "Rutas"), vacía sin segunda caja.
    QString Base2;

    /// Los arqueos del filtro con el nombre de su usuario (APELLIDONOMBRE), por fecha, usuario y número.
    static Recordset Consultar(const FiltroArqueos& f);
    /// ¿El usuario ve los arqueos de todos? (valor de instalación "UsuariosConsultaArqueos").
    static bool VeTodos(qint64 usuarioId);
    /// Un arqueo con el nombre de su usuario (APELLIDONOMBRE) y el de su responsable (RESPONSABLE).
    static Recordset LeerArqueo(qint64 arqueoId);

    /// Por qué no se puede anular el arqueo `arqueoId` siendo `usuarioId` quien anula; vacío si se puede.
    static QString MotivoNoAnular(qint64 arqueoId, qint64 usuarioId);
    /// Anula el arqueo en una transacción: libera los renglones que cubrió, deja en cero los de su
    /// asiento (en las dos cajas) y lo marca anulado. Una falla deshace todo y sale como ErrorErp.
    void Anular(qint64 arqueoId) const;

    /// Los tres renglones del asiento de la supervisión con lo rendido `r` y lo controlado `c`:
    /// 1 haber r (cuenta intermedia), 2 la diferencia (debe si faltó, haber si sobró), 3 debe |c|.
    static std::array<RenglonSupervision, 3> Renglones(const Importe& r, const Importe& c, const CuentaArqueo& intermedia,
                                                       const CuentaArqueo& diferencia, const CuentaArqueo& tesoreria);
    /// Concepto del asiento: "SUPERVISION DE CAJA (usuario) N° Planilla: 00000012".
    static QString Concepto(const QString& supervisor, qint64 nro);
    /// Graba la supervisión en una transacción: los tres renglones, el arqueo cerrado y el
    /// contador del supervisor. Un arqueo cerrado o anulado se rechaza sin cambiar nada.
    /// Devuelve el número de asiento.
    static qint64 Supervisar(const DatosSupervision& d);
};
