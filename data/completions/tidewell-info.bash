# bash completion for tidewell-info                                 -*- shell-script -*-
#
# To teach it a new option, add the option to one of the lists below: the options that take
# no value, those that take a file name, and those that take another value (a case below
# offers what fits for each of those, nothing for a free value).

_tidewell_info()
{
    local cur prev words cword split
    _init_completion -s || return

    local flags="--csv --help -h --version"
    local file_options="--ini --icon --phases --page --ics"
    local value_options="--at --days --lat --lon --tz --size --scale --dpr --ics-events"

    if [[ " $file_options " == *" $prev "* ]]; then
        case $prev in
            --ini) _filedir ;;
            --ics) _filedir ics ;;
            *) _filedir png ;;
        esac
        return
    fi
    if [[ " $value_options " == *" $prev "* ]]; then
        case $prev in
            --tz)
                local zones=${TZDIR:-/usr/share/zoneinfo}/tzdata.zi
                [[ -r $zones ]] &&
                    COMPREPLY=($(compgen -W "$(awk '$1 == "Z" || $1 == "L" { print ($1 == "Z") ? $2 : $3 }' "$zones")" -- "$cur"))
                ;;
            --ics-events)
                # A comma-separated list: complete the word after the last comma.
                local chosen=${cur%"${cur##*,}"}
                COMPREPLY=($(compgen -P "$chosen" -W "phases seasons eclipses apsides sun moon twilight" -- "${cur##*,}"))
                compopt -o nospace
                ;;
        esac
        return
    fi

    if [[ $cur == -* ]]; then
        COMPREPLY=($(compgen -W "$flags $file_options $value_options" -- "$cur"))
    fi
} &&
    complete -F _tidewell_info tidewell-info

# ex: filetype=sh
