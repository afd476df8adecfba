# What a release sets, in this one place: who makes the program, where it
# lives on the web and the ID the desktop knows it by. The defaults are
# placeholders; docs/packaging.md lists what a release sets and where each
# value shows. Together with the version in project() and its entry in
# CHANGELOG.md.
set(KESTRA3_MAKER "Orvex" CACHE STRING
    "Maker: the packages' maintainer, the metainfo's developer, the copyright holder")
set(KESTRA3_MAKER_EMAIL "support@example.org" CACHE STRING
    "Support address: the About page, the packages' maintainer")
set(KESTRA3_MAKER_WEB "https://example.org/kestra3" CACHE STRING
    "Web site: the About page, the packages' homepage and source, the metainfo")
# Reverse DNS, as the desktop entry's and the metainfo's file names.
set(KESTRA3_APP_ID "org.example.kestra3" CACHE STRING "Desktop application ID")
