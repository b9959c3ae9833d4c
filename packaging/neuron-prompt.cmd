@echo off
rem A command prompt in which neuron and its companions run by their names,
rem as the guides and the programs' hints write them: the folder of this
rem file goes first on the PATH of this prompt alone. A folder dropped on
rem this file, or named after it, is where the prompt opens; else it opens
rem in the folder it was started in.
set "PATH=%~dp0;%PATH%"
if not "%~1"=="" cd /d "%~1"
echo Programy neuron, neuron-check, neuron-apply, neuron-report, neuron-scale
echo a neuron-prepare se tu spousti jmenem, napr. neuron --help.
cmd /k
