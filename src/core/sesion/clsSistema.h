#pragma once
// El objeto sistema: configuración, empresa, usuario que ingresó, sección que numera los
// asientos y la fila de parámetros de la empresa (tabla Parametros de la base de la empresa).
// Hay uno solo en todo el programa (Sistema(), en Globales.h).
#include "core/datos/Recordset.h"
#include <QString>
#include <QVariant>
#include <QPointer>
#include <vector>

class QWidget;
class QPushButton;
class QLineEdit;
class QComboBox;
class QRadioButton;
class QCheckBox;
class QGroupBox;

class clsSistema {
public:
    clsSistema();

    bool Depurar = false;
    QString Terminal;
    qint16 UsuarioId = 0;
    qint16 UsuarioRealId = 0;
    QString Usuario;
    QString Empresa;
    QString EmpresaFantasia;
    QString Direccion;
    QString Telefono;
    QString cuit;
    QString Localidad;
    QString provincia;
    QString codpostal;
    QString IngBrutos;
    QString Actividad;
    QString NroAgenteIBrutos;
    qint32 EmpresaId = 0;
    QVariant CajaId;
    QString LEYENDA;
    QString StrPathBase, StrPathPublicidad, StrPathPaquetes, StrPathSistema;
    QString StrPathIconos;
    QString StrSistema;
    QString intSistemaId;
    QString intSeccion;
    QString StrPathAcrobat;
    qint32 Clienteid = 0;
    QString StrServer;
    QString StrUser;
    QString strBase;
    QString strBaseContabilidad;
    QString strBaseCtaCte;
    QString strBaseSistema;
    QVariant ImpresoraListados, ImpresoraFactura;
    qint32 PersonaUsuarioId = 0;

    /// Controles de la pantalla de parámetros (contraparte de la vinculación del controlador).
    struct Controles {
        QPointer<QWidget> frmTemp;
        std::vector<QPointer<QPushButton>> CmdABM;
        std::vector<QPointer<QGroupBox>> FraData;
        std::vector<QPointer<QLineEdit>> TxtData;
        std::vector<QPointer<QComboBox>> CmbData;
        std::vector<QPointer<QRadioButton>> OptData;
        std::vector<QPointer<QCheckBox>> ChkData;
    };
    void Parameters(const Controles& c);

    /// true cuando Parametros de la base de la empresa no tiene filas.
    bool rsEOF();
    QString ModuloName() const { return QStringLiteral("clsSistema"); }
    QString TablaName() const { return QStringLiteral("Parametros"); }

    /// Valor de una columna de la fila de parámetros cargada ("NOMBRE" vuelve en mayúsculas).
    QVariant Campos(const QString& campo);
    /// Fija una columna en memoria ("NOMBRE" se guarda sin blancos y en mayúsculas).
    void Campos(const QString& campo, const QVariant& valor);
    /// Graba los cambios pendientes de la fila en una transacción propia y la vuelve a leer.
    /// Devuelve true cuando la fila quedó grabada; una falla se informa como error (y la fila
    /// vuelve a leerse con lo que hay en la base). Si otro usuario cambió las mismas columnas
    /// desde la lectura, el error es Err::RegistroModificado: se vuelve a leer y a intentar.
    bool grabar();
    /// (Re)lee la fila de parámetros y copia LEYENDA.
    void AbrirRs();
    /// Toma el próximo número de un contador de la fila de parámetros en forma atómica: suma
    /// uno a la columna dentro de una transacción con la fila bloqueada y devuelve el valor
    /// nuevo. Dos clientes nunca reciben el mismo número. Si la fila en memoria no tiene
    /// cambios pendientes, se vuelve a leer para que muestre el valor nuevo.
    qint64 TomarNumero(const QString& campo);
    /// ¿Puede el usuario usar la función protegida del ítem de menú?
    bool TieneAcceso(const QString& strmenu);
    Recordset getRsSys();
    /// Código (CODIGO sin blancos) de la cuenta contable; "0" si no existe.
    QString GetCtaCont(qint32 lngCuentaContableId);
    /// Clase de cuenta (cod_ind) del código dado; vacío si no existe o es Null.
    QString GetTipoCta(const QString& CODIGO);

    /// Copia los datos de la empresa de la primera fila de Parametros de la base de seguridad
    /// (strBaseSistema). Sin fila o con un dato Null (salvo EmpresaFantasia) falla.
    void LeerDatosEmpresa(bool conAgente = false);

private:
    Recordset rs_;
    Controles ctl_;
};
