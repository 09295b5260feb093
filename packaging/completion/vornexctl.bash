# bash completion for vornexctl
_vornexctl() {
    local cur prev words cword
    _init_completion || return

    local commands="status profile macro devices download descriptor skin --help --version"
    if [[ $cword -eq 1 ]]; then
        COMPREPLY=($(compgen -W "$commands" -- "$cur"))
        return
    fi

    case $prev in
        --index)
            COMPREPLY=($(compgen -W "0 1 2 3 4" -- "$cur"))
            return
            ;;
        --profile)
            COMPREPLY=($(compgen -W "1 2 3 4 5" -- "$cur"))
            return
            ;;
        --state)
            COMPREPLY=($(compgen -W "normal over down disable" -- "$cur"))
            return
            ;;
        --import)
            _filedir pro
            return
            ;;
    esac

    case ${words[1]} in
        profile | macro)
            if [[ $cword -eq 2 && ${words[1]} == profile ]]; then
                COMPREPLY=($(compgen -W "new show use" -- "$cur"))
            elif [[ $cword -eq 2 ]]; then
                COMPREPLY=($(compgen -W "new show" -- "$cur"))
            elif [[ ${words[2]} == use ]]; then
                COMPREPLY=($(compgen -W "1 2 3 4 5" -- "$cur"))
            elif [[ ${words[1]} == profile && ${words[2]} == new && $cur == -* ]]; then
                COMPREPLY=($(compgen -W "--index" -- "$cur"))
            else
                _filedir
            fi
            ;;
        download)
            COMPREPLY=($(compgen -W "--sim --trace --profile --import" -- "$cur"))
            ;;
        descriptor)
            [[ $cword -eq 2 ]] && _filedir
            ;;
        skin)
            if [[ $cword -eq 2 ]]; then
                COMPREPLY=($(compgen -W "check render" -- "$cur"))
            elif [[ $cword -eq 3 ]]; then
                _filedir ini
            elif [[ ${words[2]} == render && $cur == -* ]]; then
                COMPREPLY=($(compgen -W "--state" -- "$cur"))
            else
                _filedir png
            fi
            ;;
    esac
} &&
    complete -F _vornexctl vornexctl
