# cmake -DSCDOC=... -DSOURCE=page.scd -DPAGE=out/page.1 -DEPOCH=... -P VornexScdocPage.cmake
# Writes PAGE.gz: the roff page made by scdoc, dated EPOCH, compressed as Debian wants.
set(ENV{SOURCE_DATE_EPOCH} ${EPOCH})
execute_process(COMMAND ${SCDOC} INPUT_FILE ${SOURCE} OUTPUT_FILE ${PAGE} RESULT_VARIABLE failed)
if(failed)
    message(FATAL_ERROR "scdoc could not read ${SOURCE}")
endif()
execute_process(COMMAND gzip -9nf ${PAGE} RESULT_VARIABLE failed)
if(failed)
    message(FATAL_ERROR "gzip could not compress ${PAGE}")
endif()
