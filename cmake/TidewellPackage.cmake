# The Debian package, made by CPack from the install rules (scripts/package runs it on a
# Release tree configured for /usr). Its libraries come from dpkg-shlibdeps; what the
# programs load at run time without linking it is named here.

set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME tidewell)
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_STRIP_FILES ON)
set(CPACK_PACKAGE_CONTACT
    "The Tidewell maintainers <maintainers@users.noreply.c-seed-134b1ad3.example>")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "Moon phase desktop applet with Sun and Moon times")
# The long description, in paragraphs; CPack indents it under the summary as Debian wants.
set(CPACK_PACKAGE_DESCRIPTION
    "Tidewell puts the Moon on your desktop: its icon is a live drawing of the
Moon's current phase, as seen from your hemisphere, on a colour, a hatch or a
sky that follows the Sun through twilight, with an optional analogue clock
and a title of your own with live codes.

Opened, it shows a page of Sun and Moon information for your place:
twilight, rise, transit and set with directions and heights, the length of
the day, where the Sun and the Moon stand now, and the Moon's fraction, age,
phase and coming principal phases. It can announce the phases, moonrise,
sunset and dusk through the desktop's notifications.

The command tidewell-info prints the same information, almanacs of many days,
CSV tables and pictures of the icon and the page.")
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION science)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
set(CPACK_DEBIAN_PACKAGE_HOMEPAGE https://github.com/tidewell/tidewell)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
# The zone rules are read from the tz database's files; the SVG icon is drawn by Qt's SVG
# plugins, which nothing links.
set(CPACK_DEBIAN_PACKAGE_DEPENDS "tzdata, libqt6svg6")
# The help opens in the desktop's web browser through xdg-open.
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS "xdg-utils")
# Files written by hand keep their modes: the directories 0755, the files 0644.
set(CPACK_DEBIAN_PACKAGE_CONTROL_STRICT_PERMISSION ON)

include(CPack)
