#pragma once
// ClsPlanCuentas: la clase de registro del plan de cuentas (tabla PlanCuentas, clave
// CuentaContableId). Todo el sistema busca y lee las cuentas con ella:
//
//   ClsPlanCuentas plan;
//   plan.FindCod(txtId, txtCodigo, txtCaja, txtNombre, tecla);       // la elegida queda cargada
//   if (plan.GetByKey(id)) tipo = plan.Campos("TrabajaCon").toString();
//
// Sobre la plantilla de registro: la grabación de una cuenta con sus reglas (código único en un
// alta, cuenta integradora que existe, nivel "0n", Imputa vacío como Null) y la copia a la base
// compañera; las búsquedas de cuentas imputables; los saldos conciliados de bancos y de la caja
// de un usuario, el saldo contable; la impresión del plan (60) y el listado de sufijos (107).
//
// Opciones de la instalación que usa (todas apagadas por omisión):
//   InstPlanSeisNiveles, InstPlanSubrubros, InstAsientosFabrica  el diseño del código (basPlanCuentas.h)
//   InstCopiaPlanSegundaBase  cada cuenta grabada se copia a la base compañera: el valor de la
//                             opción o, sin valor, "durirodoriruv" (una base de la clase empresa
//                             que ya tiene que existir).
#include "core/abm/clsRegistro.h"
#include "core/base/Importe.h"
#include <QDateTime>
#include <initializer_list>

class ClsPlanCuentas : public clsRegistro {
public:
    ClsPlanCuentas();

    // ---- la clase de registro, en el orden de la interfaz

    /// Valor de la columna de la fila actual ("NOMBRE" en mayúsculas); Null sin fila actual.
    QVariant Campos(const QString& strCampoNombre) override;
    /// Escribe la columna de la fila actual: Nombre recortado y en mayúsculas, un número por el
    /// número con que empieza el texto, un texto recortado (y cortado al tamaño de la columna), una
    /// fecha escrita "dd/MM/yyyy" como fecha (vacía = Null). Sin fila actual no hace nada.
    void SetCampos(const QString& strCampoNombre, const QVariant& vntcampovalor) override;
    // Agregar: la plantilla; la fila nueva es un alta (EsAlta) hasta que se graba o se carga otra.
    /// Graba la cuenta en una transacción. Un alta con un código que ya existe o con una cuenta
    /// integradora que no existe es un mensaje de negocio (origen "Cuenta") y no graba nada. Con
    /// InstCopiaPlanSegundaBase la copia a la base compañera va después, en su propia transacción:
    /// si falla, la cuenta queda grabada, CopiaFallida() lo dice y la falla llega al llamador.
    bool grabar() override;
    // Borrar (`borrado` = 1), Buscar, MoveFirst, MoveLast, MoveNext, MovePrevious, GetByKey (la
    // cuenta de ese id, o cuya columna `strCampo` vale `lngId`) y Move: la plantilla.
    /// Lo mismo dentro de la transacción abierta (la grabación de un comprobante).
    bool GetByKeyT(const QVariant& lngId, const QString& strCampo = QString());
    /// Búsqueda de todas las cuentas, de todo nivel, por código: Txt1 el id, Txt2 la imputación
    /// de caja; la elegida queda cargada.
    void Find(QWidget* Txt1, QWidget* Txt2, const QString& strTexto = QString(),
              const QVariant& extra = QVariant()) override;
    /// Cuentas imputables por imputación de caja: id, imputación (vacía si no tiene), código, nombre.
    void FindImp(QWidget* Txt1, QWidget* Txt2, QWidget* Txt3, QWidget* txt4, const QString& strTexto);
    /// Cuentas imputables por código: id, código, imputación de caja (0 si no tiene), nombre.
    /// `Trabajacon` limita a un tipo de cuenta ("BCO", "EFE", ...; vacío = todas).
    void FindCod(QWidget* Txt1, QWidget* Txt2, QWidget* Txt3, QWidget* txt4, const QString& strTexto,
                 const QString& Trabajacon = QString());
    /// Cuentas imputables por nombre: id, nombre, imputación de caja (0 si no tiene), código.
    void FindNom(QWidget* Txt1, QWidget* Txt2, QWidget* Txt3, QWidget* txt4, const QString& strTexto,
                 const QString& Trabajacon = QString());
    /// Como FindNom, solo entre las cuentas de la zona de una parte (por su número de cuenta
    /// `NroCta` y el tipo de comprobante `tipo`, basPlanCuentas::CuentasZona).
    void FindNomZona(QWidget* Txt1, QWidget* Txt2, QWidget* Txt3, QWidget* txt4, const QString& tipo, qint64 NroCta,
                     const QString& strTexto, const QString& Trabajacon = QString());
    // CampoNombre, campoid, rsEOF, ModuloName ("clsPlanCuentas"), TablaName ("PlanCuentas"),
    // Parametro, PosicionarTxt: la plantilla. Cargar_Grilla: id, código, nombre e imputación de
    // caja de todas las cuentas por código. GetStructure: el conjunto actual.

    // ---- lecturas, impresiones y saldos

    /// Vista previa de la impresión del plan (reporte 60).
    void GetImpresionPlanCuentas();
    /// Las filas de la impresión del plan: ImpCaja, codigo, Cod (el código y el nombre con la
    /// sangría de su nivel), Imputa, TrabajaCon, Colectiva, Tipo (nombre del nivel), Cosecha, Tip_Cta.
    static Recordset FilasImpresionPlan();
    /// Todo el plan por código, solo lectura.
    Recordset GetPlanCuentas();
    /// La próxima imputación de caja libre: la mayor más uno, con ceros a la izquierda hasta
    /// cuatro cifras ("0001" sin ninguna).
    QString GetImputacion();
    /// Nombre de la cuenta de ese código seguido de su nivel ("CAJA-CUENTA"); vacío si no existe.
    QString GetNombre(const QString& codigo);
    /// Saldo conciliado del banco y su fecha (Null como 0 y fecha nula).
    void GetSaldoBanco(QDateTime& DteFecha, Importe& sngSaldo, qint64 lngCuentaContableId);
    /// Saldo contable de la cuenta hasta el día dado inclusive (todas las secciones).
    Importe GetSaldoContable(qint64 lngCuentaContableId, const QDate& DteFecha);
    /// Guarda el saldo conciliado del banco y su fecha, en su propia transacción.
    void ActualizaSaldoConciliacion(const QDateTime& DteFecha, const Importe& sngSaldo, qint64 lngCuentaContableId);
    /// Saldo conciliado de la caja de un usuario (tabla Usuarios de la base de seguridad).
    void GetSaldoCaja(QDateTime& DteFecha, Importe& sngSaldo, qint64 UsuarioId);
    void ActualizaSaldoConciliacionCaja(const QDateTime& DteFecha, const Importe& sngSaldo, qint64 UsuarioId);
    /// Vista previa del listado de sufijos de costos (reporte 107).
    void GetListadoSufijos();
    /// Las filas del listado: UN, Codigo1, Sufijo1 (sección 1), Codigo2, Sufijo2 (sección 2).
    static Recordset FilasListadoSufijos();

    // ---- estado

    /// La última grabación guardó la cuenta pero no pudo copiarla a la base compañera.
    bool CopiaFallida() const { return copiaFallida_; }
    /// La base compañera de InstCopiaPlanSegundaBase.
    static QString BaseCopiaPlan();
    /// Nivel imputable de las búsquedas: "06" con el plan de seis niveles, "04" si no.
    static QString NivelImputable();
    /// La imputación de caja (texto con un número entero) como número en SQL, para mostrarla y
    /// ordenar por ella; vacía da 0 o Null.
    static QString ImpCajaComoNumero(bool vaciaEsCero);

protected:
    void AntesDeGrabar() override;

private:
    /// Abre la búsqueda con la consulta dada (niveles imputables, tipo de cuenta opcional, en el
    /// orden dado: por omisión la segunda columna) y carga la cuenta elegida.
    void BuscarImputables(const QString& columnas, const QString& titulos, const QString& campos,
                          std::initializer_list<QWidget*> destinos, const QString& texto, const QString& trabajaCon,
                          const QString& orden = QStringLiteral("2"), const QString& condicion = QString(),
                          const QVariantList& valoresCondicion = {});
    void AbrirBusquedaPlan(const QString& sql, const QVariantList& valores, const QString& titulos,
                           const QString& campos, std::initializer_list<QWidget*> destinos, const QString& texto);
    /// Copia la cuenta grabada a la base compañera (alta: con su id).
    void CopiarASegundaBase(bool alta);

    bool copiaFallida_ = false;
};
