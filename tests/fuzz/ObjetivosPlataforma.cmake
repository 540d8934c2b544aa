# Los objetivos de fuzzing cuyos lectores están todos en erp_platform: se enlazan solo con ella (en
# los programas de libFuzzer y en la repetición con los sanitizadores de scripts/test.sh), así su
# compilación instrumentada es la de esa biblioteca y no la del programa entero.
set(ERP_FUZZ_PLATAFORMA libro_xls libro_xlsx copia_extracto tabla_dbf propiedades_ventana)
